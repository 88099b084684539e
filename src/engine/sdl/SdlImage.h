#pragma once
#include <string>

#include "engine/core/RenderDevice.h"

struct SDL_Surface;

namespace eng {

// PNG pictures for the SDL back-end.
class SdlImage {
public:
    // Loads a PNG as a 32-bit ARGB surface, scaled by `scale` (area-averaged with premultiplied
    // alpha, so edges keep their colour). Null with `error` set on failure. The caller frees it.
    static SDL_Surface* LoadArgb(const std::string& file, float scale, std::string& error);
    // The two halves of LoadArgb: a PNG decoded as a 32-bit surface (ARGB or ABGR, as it came),
    // and a new ARGB surface of it at `scale`. Null with `error` set on failure.
    static SDL_Surface* Decode(const std::string& file, std::string& error);
    static SDL_Surface* ToArgb(SDL_Surface* decoded, float scale, std::string& error);
    // A 32-bit ARGB or ABGR surface resampled to an ARGB one of w x h by area averaging in
    // premultiplied alpha; null for other formats.
    static SDL_Surface* Resample(SDL_Surface* argb, int w, int h);
    // True when every pixel of an ARGB surface is opaque.
    static bool IsOpaque(SDL_Surface* argb);

    static bool SavePng(const RgbaImage& image, const std::string& file, std::string& error);
    static bool LoadPng(const std::string& file, RgbaImage& out, std::string& error);
};

}  // namespace eng
