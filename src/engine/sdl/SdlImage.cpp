/*
 * Moves pictures between image files, SDL surfaces and plain RGBA buffers. LoadArgb decodes a
 * file, converts it to ARGB and passes it to Resample if the rounded size differs; LoadPng and
 * SavePng work on tightly packed RGBA bytes instead. Surfaces made on the way are freed before
 * returning, so the caller owns only the one it gets back. File functions report failure as null
 * or false plus a message, while Resample just returns null.
 */
#include "engine/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace eng {
namespace {

// The function-local static runs its initialiser on the first call only, so the file functions can
// each call this freely.
void EnsureImageLib() {
    static const bool once = [] {
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)once;
}

// Contributions of source pixels to each destination pixel along one axis (area weights).
struct Tap {
    int first;
    std::vector<float> weights;
};
// Gives each destination pixel the source span from a to b, weighted by overlap and normalised to
// sum to 1. From 5 to 2 pixels, k is 2.5: pixel 0 gets 0.4, 0.4, 0.2 from source 0, and pixel 1
// gets 0.2, 0.4, 0.4 from source 2. Enlarging 2 to 4 leaves single taps of weight 1, which repeat
// pixels. dst must be above zero.
std::vector<Tap> AreaTaps(int src, int dst) {
    std::vector<Tap> taps(dst);
    const double k = static_cast<double>(src) / dst;
    for (int i = 0; i < dst; ++i) {
        const double a = i * k, b = (i + 1) * k;
        Tap& t = taps[i];
        t.first = static_cast<int>(std::floor(a));
        // The cap keeps a rounding error in b from reaching past the last source pixel.
        const int last = std::min(src - 1, static_cast<int>(std::ceil(b)) - 1);
        double sum = 0;
        for (int s = t.first; s <= last; ++s) {
            const double w = std::min<double>(b, s + 1) - std::max<double>(a, s);
            t.weights.push_back(static_cast<float>(std::max(0.0, w)));
            sum += std::max(0.0, w);
        }
        for (float& w : t.weights) w = static_cast<float>(w / sum);
    }
    return taps;
}

}  // namespace

// Rows of src are read as uint32_t, so it must be 32-bit ARGB; the caller keeps ownership of it.
// The intermediate picture has w columns but still sh rows, which is why the vertical taps index
// source rows.
SDL_Surface* SdlImage::Resample(SDL_Surface* src, int w, int h) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    const int sw = src->w, sh = src->h;
    const auto tx = AreaTaps(sw, w), ty = AreaTaps(sh, h);
    // Horizontal pass into premultiplied floats, then vertical pass.
    std::vector<float> mid(static_cast<size_t>(w) * sh * 4);
    SDL_LockSurface(src);
    for (int y = 0; y < sh; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            const Tap& t = tx[x];
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const uint32_t p = row[t.first + k];
                // Weighting colour by alpha keeps clear pixels from tinting the result: half
                // opaque red and half clear gives red 127.5 at alpha 0.5.
                const float a = ((p >> 24) & 255) / 255.0f, wk = t.weights[k];
                acc[0] += wk * a * ((p >> 16) & 255);
                acc[1] += wk * a * ((p >> 8) & 255);
                acc[2] += wk * a * (p & 255);
                acc[3] += wk * a;
            }
            float* m = &mid[(static_cast<size_t>(y) * w + x) * 4];
            m[0] = acc[0], m[1] = acc[1], m[2] = acc[2], m[3] = acc[3];
        }
    }
    SDL_UnlockSurface(src);
    SDL_LockSurface(dst);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
        const Tap& t = ty[y];
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < t.weights.size(); ++k) {
                const float* m = &mid[(static_cast<size_t>(t.first + k) * w + x) * 4];
                for (int c = 0; c < 4; ++c) acc[c] += t.weights[k] * m[c];
            }
            // Dividing by alpha undoes the premultiplication: red 127.5 at alpha 0.5 is stored as
            // 255 with alpha byte 128. Zero alpha skips the division and stores 0.
            const float a = acc[3];
            uint32_t px = 0;
            if (a > 0) {
                auto ch = [&](float v) { return static_cast<uint32_t>(std::min(255.0f, v / a + 0.5f)); };
                px = (static_cast<uint32_t>(std::min(255.0f, a * 255.0f + 0.5f)) << 24) | (ch(acc[0]) << 16) |
                     (ch(acc[1]) << 8) | ch(acc[2]);
            }
            row[x] = px;
        }
    }
    SDL_UnlockSurface(dst);
    return dst;
}

bool SdlImage::IsOpaque(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

SDL_Surface* SdlImage::LoadArgb(const std::string& file, float scale, std::string& error) {
    EnsureImageLib();
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        error = "cannot read picture " + file + ": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) {
        error = "cannot convert picture " + file + ": " + SDL_GetError();
        return nullptr;
    }
    // A 3-pixel side at scale 0.1 rounds to 0 and is raised to 1, since AreaTaps divides by the
    // destination size.
    const int w = std::max(1, static_cast<int>(std::lround(argb->w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(argb->h * scale)));
    if (w == argb->w && h == argb->h) return argb;
    SDL_Surface* scaled = Resample(argb, w, h);
    SDL_FreeSurface(argb);
    if (!scaled) error = "cannot scale picture " + file + ": " + SDL_GetError();
    return scaled;
}

bool SdlImage::SavePng(const RgbaImage& image, const std::string& file, std::string& error) {
    EnsureImageLib();
    if (image.width <= 0 || image.height <= 0) {
        error = "empty picture";
        return false;
    }
    // The surface borrows the image's bytes, so freeing it leaves them alone. Rows must be width *
    // 4 bytes with no padding.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    const int rc = IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool SdlImage::LoadPng(const std::string& file, RgbaImage& out, std::string& error) {
    EnsureImageLib();
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        error = "cannot read picture " + file + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    // SDL may pad rows, so the pitch can exceed width * 4; copying row by row drops the padding.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace eng
