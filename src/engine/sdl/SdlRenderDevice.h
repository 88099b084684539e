#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

class SdlFonts;
class SdlStretchCache;
class Sprite;

// A RenderDevice on an SDL renderer. Three kinds:
// - SoftwareWindow: SDL's software renderer drawing straight into the window surface; only
//   changed regions are redrawn and shown (SDL_UpdateWindowSurfaceRects).
// - SoftwareSurface: the same into an off-screen surface (screenshots with no display).
// - Accelerated: a GPU renderer; every changed frame is drawn whole and presented.
// On the software kinds pictures are scaled once to the output's size when loaded (area
// averaged), so most draws are unscaled blits; pictures drawn larger use a finer copy (twice
// the size, up to the original); a draw at another size than its texture blits a copy stretched
// once (SdlStretchCache). Text blocks are drawn once at output resolution
// and cached by their layout; the fonts measure text at the device's current scale, so each
// block is laid out for the pixels it is drawn with.
class SdlRenderDevice final : public RenderDevice {
public:
    enum class Kind { SoftwareWindow, SoftwareSurface, Accelerated };
    static constexpr size_t kTextCacheEntries = 256;
    // Decoded full-size pictures kept within a frame (bytes; a larger one is kept alone), so
    // that a picture drawn at two sizes (the pieces of a sliced one) is decoded once.
    static constexpr size_t kDecodedBytes = 1u << 20;

    // Takes ownership of the renderer (and of `surface`, for SoftwareSurface).
    SdlRenderDevice(Kind kind, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface,
                    SdlFonts& fonts);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int width() const override;
    int height() const override;
    bool partialPresent() const override { return kind_ != Kind::Accelerated; }
    bool TakeLost() override;
    void SetClip(const RectI& r) override;
    void Fill(const RectI& r, Rgba8 color) override;
    void Draw(const DrawCmd& cmd, const RenderVertex* vertices) override;
    // Software kinds: what the command is drawn as, in the whole pixels SDL draws it at.
    uint64_t HashCommand(uint64_t h, const DrawCmd& cmd, const RenderVertex* vertices) override;
    // Loads the texture a sprite command draws with, and its output-scale one.
    void Prepare(const DrawCmd& cmd, const RenderVertex* vertices) override;
    void Prepared() override { DropDecoded(); }
    void Present(const std::vector<RectI>& regions, bool whole) override;
    bool ReadPixels(RgbaImage& out) override;
    bool SavePng(const RgbaImage& image, const std::string& file, std::string& error) override;
    std::string name() const override;

    // The window's pixels were lost or resized (window events).
    void MarkLost();
    Kind kind() const { return kind_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // Output pixels per layout pixel at the current size.
    float scale() const;
    size_t textTextures() const { return text_.size(); }
    // The stretched copies kept (SdlStretchCache); off, SDL stretches every such draw (tests
    // compare the two).
    const SdlStretchCache& stretched() const { return *stretched_; }
    void UseStretchCache(bool on) { useStretched_ = on; }

private:
    struct Tex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        float scale = 1;  // texture pixels per source pixel
        bool opaque = false;
        bool failed = false;  // the picture could not be loaded (reported once)
    };
    struct TextTex {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        float scale = 1;
        std::list<uint64_t>::iterator lru;
    };
    // The sprite's texture for drawing at `effective` output pixels per image pixel: on software
    // outputs the smallest of the output-scaled picture, its doublings and the full picture
    // that is at least that fine.
    const Tex* SpriteTexture(const DrawCmd& cmd, float effective);
    const TextTex* TextTexture(const DrawCmd& cmd);
    // The sprite's picture decoded at full size, kept until the frame is presented, so that
    // every variant a frame needs decodes it once.
    SDL_Surface* Decoded(const Sprite& s, std::string& error);
    void DropDecoded();
    void DropTextures();
    // Destroys the textures of sprites whose pixels were released (Sprite::ReleasePixels).
    void DropReleased();
    // A texture of the picture: streaming on the software kinds, so that its stretched copies
    // can read it.
    SDL_Texture* Upload(SDL_Surface* argb);
    void Destroy(SDL_Texture* t);

    Kind kind_;
    SDL_Renderer* renderer_;
    SDL_Window* window_;
    SDL_Surface* surface_;
    SdlFonts& fonts_;
    bool lost_ = true;
    int lastW_ = -1, lastH_ = -1;
    float scale_ = 1;  // scale() as of the last size change
    uint32_t spriteGeneration_ = 0;
    uint32_t releasedSeen_ = 0;
    std::vector<uint32_t> released_;
    std::vector<std::vector<Tex>> sprites_;  // by sprite id, then variant
    std::unordered_map<uint64_t, TextTex> text_;
    std::list<uint64_t> textLru_;                             // most recently used first
    std::vector<uint8_t> verts_;                              // SDL_Vertex scratch
    std::vector<std::pair<uint32_t, SDL_Surface*>> decoded_;  // by sprite id, this frame's
    std::unique_ptr<SdlStretchCache> stretched_;
    bool useStretched_ = true;
};

}  // namespace eng
