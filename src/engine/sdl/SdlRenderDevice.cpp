/*
 * Carries out the engine's draw commands with an SDL renderer, on a GPU, in a software window or
 * into a surface in memory. Sprite textures are cached by sprite id and scale, text textures by
 * content and scale, and both are made when first asked for. For software output, HashCommand
 * reduces a command to what Draw would hand SDL, so equal hashes stand for equal pixels; the two
 * therefore share their rounding helpers and must change together. The output scale is state
 * shared with the fonts, renewed by MarkLost and TakeLost, and it decides which cached textures
 * still fit. Present shows the finished frame and frees the decoded pictures.
 */
#include "engine/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextLayout.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlImage.h"
#include "engine/sdl/SdlStretchCache.h"

namespace eng {
namespace {

// std::lround (halves away from zero) without the library call: exact while the whole part fits
// a float's mantissa, which every pixel coordinate does.
int Round(float v) {
    // From 2^23 on a float has no fraction left. The comparison is negated so that a NaN takes
    // this path too.
    if (!(std::fabs(v) < 8388608.0f)) return static_cast<int>(std::lround(v));
    int i = static_cast<int>(v);
    // The cast cuts towards zero, so the sign of the rest tells which way to go: -2.5 gives -2 and
    // a rest of -0.5, hence -3, while 2.5 gives 3.
    const float f = v - static_cast<float>(i);
    if (f >= 0.5f)
        ++i;
    else if (f <= -0.5f)
        --i;
    return i;
}

// A destination edge pair rounded to pixels; an extent within a pixel of the texture's is made
// exact, so unscaled pictures are plain blits, unless that would end short of the rounded edge
// (the pieces of a sliced picture drawn slightly enlarged would leave a gap between them).
void SnapSpan(float at, float len, int texLen, int& outAt, int& outLen) {
    // Both edges are rounded, not the length, so neighbours that share an edge still meet. With a
    // 20 pixel texture, 10.5 + 19.5 gives 11 to 30, which is 19, and is made 20 for a plain copy.
    // But 10.4 + 20.5 gives 10 to 31, and stays 21 because 20 would leave a gap.
    outAt = Round(at);
    outLen = Round(at + len) - outAt;
    if (std::fabs(len - static_cast<float>(texLen)) < 0.75f && texLen >= outLen) outLen = texLen;
}

SDL_Rect ToSdl(const RectI& r) {
    return {r.x, r.y, r.w, r.h};
}

// Output pixels per image pixel of a sprite draw (for meshes from the triangles' areas).
float EffectiveScale(const DrawCmd& cmd, const RenderVertex* v) {
    // The larger of the two ratios, so a picture stretched in one direction gets enough detail for
    // it. The small floor keeps an empty source from dividing by zero.
    if (!cmd.mesh)
        return std::max(cmd.dst.w / std::max(1e-3f, cmd.src.w), cmd.dst.h / std::max(1e-3f, cmd.src.h));
    // Sums twice the area of each triangle, on screen and in image pixels; the factor two cancels
    // out. The root turns the area ratio into a length ratio: four times the area means scale 2.
    // Without any texture area the scale is taken as 1.
    double px = 0, tx = 0;
    const double sw = cmd.sprite->width(), sh = cmd.sprite->height();
    for (uint32_t i = 0; i + 2 < cmd.vertexCount; i += 3) {
        const RenderVertex &a = v[cmd.firstVertex + i], &b = v[cmd.firstVertex + i + 1],
                           &c = v[cmd.firstVertex + i + 2];
        px +=
            std::fabs((b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y));
        tx += std::fabs((b.uv.x - a.uv.x) * (c.uv.y - a.uv.y) - (c.uv.x - a.uv.x) * (b.uv.y - a.uv.y)) * sw *
              sh;
    }
    return tx > 0 ? static_cast<float>(std::sqrt(px / tx)) : 1.0f;
}

// The whole pixels of a quad: the source in texture pixels (kx, ky texture pixels per source
// unit) and the destination. False when it covers no pixel.
bool QuadRects(const DrawCmd& cmd, float kx, float ky, SDL_Rect& src, SDL_Rect& dst) {
    // Edges are rounded here as well. With kx = 0.5, a source from 3 to 8 becomes 1.5 to 4,
    // rounded to 2 to 4, so two texture pixels wide.
    src.x = Round(cmd.src.x * kx);
    src.y = Round(cmd.src.y * ky);
    src.w = Round(cmd.src.xMax() * kx) - src.x;
    src.h = Round(cmd.src.yMax() * ky) - src.y;
    if (src.w <= 0 || src.h <= 0) return false;
    SnapSpan(cmd.dst.x, cmd.dst.w, src.w, dst.x, dst.w);
    SnapSpan(cmd.dst.y, cmd.dst.h, src.h, dst.y, dst.h);
    return dst.w > 0 && dst.h > 0;
}

SDL_Rect FillRect(const DrawCmd& cmd) {
    return {Round(cmd.dst.x), Round(cmd.dst.y), Round(cmd.dst.xMax()) - Round(cmd.dst.x),
            Round(cmd.dst.yMax()) - Round(cmd.dst.y)};
}

// SDL's software renderer draws two triangles that make an axis-aligned rectangle as a copy of
// their float rectangle; other triangles at their vertices truncated to whole pixels. True when
// two of the mesh's distinct points share an x or a y, so that it may be drawn as such a copy.
bool MayBeRectangles(const RenderVertex* v, uint32_t n) {
    // Compares all pairs, which suits small meshes, and stops at the first hit. Identical points
    // are skipped, since triangles that share a corner repeat it without forming a rectangle.
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t j = i + 1; j < n; ++j) {
            const Vec2 a = v[i].pos, b = v[j].pos;
            if (a.x == b.x && a.y == b.y) continue;
            if (a.x == b.x || a.y == b.y) return true;
        }
    return false;
}

}  // namespace

// Takes over the renderer and the surface, which the destructor frees; the window and the fonts
// stay with the caller and must outlive the device.
SdlRenderDevice::SdlRenderDevice(Kind kind, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface,
                                 SdlFonts& fonts)
    : kind_(kind),
      renderer_(renderer),
      window_(window),
      surface_(surface),
      fonts_(fonts),
      stretched_(std::make_unique<SdlStretchCache>()) {
    scale_ = scale();
    fonts_.SetScale(scale_);
}

// Textures belong to the renderer and a software renderer draws into the surface, so the order is
// textures, renderer, surface.
SdlRenderDevice::~SdlRenderDevice() {
    DropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The cache owns the returned surface, so callers must not free it, and it may be gone after the
// next call. It lets one decode serve several scales of a picture within a frame.
SDL_Surface* SdlRenderDevice::Decoded(const Sprite& s, std::string& error) {
    for (const auto& [id, surf] : decoded_)
        if (id == s.id()) return surf;
    SDL_Surface* surf = SdlImage::Decode(s.file(), error);
    if (!surf) return nullptr;
    // The oldest go first past the budget; the newest stays for the caller.
    size_t bytes = static_cast<size_t>(surf->pitch) * surf->h;
    for (const auto& [id, kept] : decoded_) bytes += static_cast<size_t>(kept->pitch) * kept->h;
    // The total already counts the new picture. The loop also ends when the cache is empty, so a
    // picture larger than the whole budget is still kept and returned.
    while (!decoded_.empty() && bytes > kDecodedBytes) {
        SDL_Surface* old = decoded_.front().second;
        bytes -= static_cast<size_t>(old->pitch) * old->h;
        SDL_FreeSurface(old);
        decoded_.erase(decoded_.begin());
    }
    decoded_.emplace_back(s.id(), surf);
    return surf;
}

void SdlRenderDevice::DropDecoded() {
    for (const auto& [id, surf] : decoded_) SDL_FreeSurface(surf);
    decoded_.clear();
}

// The stretched copies are cleared all at once, so the textures can be destroyed directly here,
// without Destroy looking for copies of each one.
void SdlRenderDevice::DropTextures() {
    DropDecoded();
    stretched_->Clear();
    for (auto& variants : sprites_)
        for (Tex& t : variants)
            if (t.tex) SDL_DestroyTexture(t.tex);
    sprites_.clear();
    for (auto& [key, t] : text_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    text_.clear();
    textLru_.clear();
}

void SdlRenderDevice::DropReleased() {
    released_.clear();
    Sprite::TakeReleased(releasedSeen_, released_);
    for (uint32_t id : released_) {
        // Ids past the end never had a texture on this device. The slots of the others are emptied
        // but not removed, because the id is the index.
        if (id >= sprites_.size()) continue;
        for (Tex& t : sprites_[id])
            if (t.tex) Destroy(t.tex);
        sprites_[id].clear();
    }
}

// Asks the renderer and not the window, as the two differ on high DPI screens. If SDL fails, the
// size is 0.
int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

float SdlRenderDevice::scale() const {
    return RenderViewport::Fit(width(), height(), Screen::width(), Screen::height()).scale;
}

// The scale is renewed at once, so that text and sprites prepared before the next TakeLost already
// fit the new size.
void SdlRenderDevice::MarkLost() {
    lost_ = true;
    scale_ = scale();
    fonts_.SetScale(scale_);
}

// Reports a loss once and clears it. Comparing the size with the last one seen also catches
// changes for which nobody called MarkLost.
bool SdlRenderDevice::TakeLost() {
    const int w = width(), h = height();
    if (w != lastW_ || h != lastH_) {
        lastW_ = w;
        lastH_ = h;
        lost_ = true;
        scale_ = scale();
        fonts_.SetScale(scale_);
    }
    const bool was = lost_;
    lost_ = false;
    return was;
}

void SdlRenderDevice::SetClip(const RectI& r) {
    const SDL_Rect c = ToSdl(r);
    SDL_RenderSetClipRect(renderer_, &c);
}

void SdlRenderDevice::Fill(const RectI& r, Rgba8 c) {
    // An opaque colour simply replaces the pixels, which gives the same result as blending for
    // less work.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_Rect rr = ToSdl(r);
    SDL_RenderFillRect(renderer_, &rr);
}

// The surface stays with the caller, who frees it afterwards. The result may be null, and callers
// check for that.
SDL_Texture* SdlRenderDevice::Upload(SDL_Surface* surf) {
    if (kind_ == Kind::Accelerated || surf->format->format != SDL_PIXELFORMAT_ARGB8888)
        return SDL_CreateTextureFromSurface(renderer_, surf);
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surf->w, surf->h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, surf->pixels, surf->pitch);
    // A texture made by SDL_CreateTexture starts without blending, so transparent parts would be
    // drawn solid.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The stretched copies are looked up by texture pointer. SDL may reuse the address for a new
// texture, which would then be drawn with an old picture if the copies were not dropped first.
void SdlRenderDevice::Destroy(SDL_Texture* t) {
    stretched_->Forget(t);
    SDL_DestroyTexture(t);
}

const SdlRenderDevice::Tex* SdlRenderDevice::SpriteTexture(const DrawCmd& cmd, float effective) {
    // A new cache generation makes the sprite ids held here meaningless, so everything goes, text
    // included.
    if (spriteGeneration_ != Sprite::CacheGeneration()) {
        DropTextures();
        spriteGeneration_ = Sprite::CacheGeneration();
    }
    DropReleased();
    const Sprite& s = *cmd.sprite;
    // Software output gets pictures pre-scaled; a GPU scales them itself.
    float want = kind_ == Kind::Accelerated ? 1.0f : std::min(1.0f, scale_);
    // Doubles the scale until it covers the drawn size, with 5 % slack. At output scale 0.4, a
    // sprite drawn at 0.7 needs 0.665 and gets 0.8 as variant 1; one drawn at 0.4 stays at variant
    // 0, and one drawn at 2 stops at 1.0 as variant 2. An effective scale of 0 asks for variant 0.
    uint32_t variant = 0;
    while (want < 1.0f && want < effective * 0.95f) {
        want = std::min(1.0f, want * 2);
        ++variant;
    }
    // Ids and variants index these vectors directly. The returned pointer leads into them, so it
    // holds only until a later call resizes or clears them.
    if (s.id() >= sprites_.size()) sprites_.resize(s.id() + 1);
    std::vector<Tex>& variants = sprites_[s.id()];
    if (variant >= variants.size()) variants.resize(variant + 1);
    Tex& t = variants[variant];
    // A failure is remembered, so a broken file is logged once and not decoded again for every
    // frame.
    if (t.failed) return nullptr;
    // After a resize the same variant stands for another scale; the old texture is then replaced
    // below.
    if (t.tex && t.scale == want) return &t;
    if (t.tex) Destroy(t.tex);
    t = Tex{};
    std::string error;
    SDL_Surface* decoded = Decoded(s, error);
    SDL_Surface* surf = decoded ? SdlImage::ToArgb(decoded, want, error) : nullptr;
    if (!surf) {
        Log::Error("sprite \"" + s.path() + "\": " + error);
        t.failed = true;
        return nullptr;
    }
    // Found out while the pixels are still at hand; it lets Draw copy the picture without
    // blending.
    t.opaque = SdlImage::IsOpaque(surf);
    t.tex = Upload(surf);
    t.w = surf->w;
    t.h = surf->h;
    t.scale = want;
    SDL_FreeSurface(surf);
    if (!t.tex) {
        Log::Error("sprite \"" + s.path() + "\": " + SDL_GetError());
        t.failed = true;
        return nullptr;
    }
    return &t;
}

const SdlRenderDevice::TextTex* SdlRenderDevice::TextTexture(const DrawCmd& cmd) {
    const float s = scale_;
    uint64_t key = cmd.text->hash();
    // The bits of the scale are mixed into the key, so the same text at two scales has two
    // entries. memcpy is the permitted way to read a float's bits.
    uint32_t sbits;
    std::memcpy(&sbits, &s, sizeof sbits);
    key ^= (static_cast<uint64_t>(sbits) * 0x9E3779B97F4A7C15ull);
    if (auto it = text_.find(key); it != text_.end()) {
        // splice moves the list node itself, so the iterator stored in the entry stays valid and a
        // hit costs no search.
        textLru_.splice(textLru_.begin(), textLru_, it->second.lru);
        return it->second.tex ? &it->second : nullptr;
    }
    // The front of the list is the most recently used, so the back goes first. Each map entry has
    // its key in the list, which is why back() exists while the map is not empty.
    while (text_.size() >= kTextCacheEntries) {
        const uint64_t old = textLru_.back();
        textLru_.pop_back();
        if (auto it = text_.find(old); it != text_.end()) {
            if (it->second.tex) Destroy(it->second.tex);
            text_.erase(it);
        }
    }
    // If rasterising or uploading fails, the entry is stored with a null texture, and later calls
    // return null without trying again.
    TextTex t;
    t.scale = s;
    if (SDL_Surface* surf = fonts_.Rasterize(*cmd.text, s)) {
        t.tex = Upload(surf);
        t.w = surf->w;
        t.h = surf->h;
        SDL_FreeSurface(surf);
        if (t.tex) SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
    }
    textLru_.push_front(key);
    t.lru = textLru_.begin();
    auto& slot = text_[key] = t;
    return slot.tex ? &slot : nullptr;
}

// Makes the sprite's textures ahead of drawing; text is left to its first Draw. On a GPU both
// calls want scale 1, so the second just finds the first one's texture.
void SdlRenderDevice::Prepare(const DrawCmd& cmd, const RenderVertex* vertices) {
    if (!cmd.sprite) return;
    // The output-scale copy too: a window that pops in draws its pictures smaller at first.
    SpriteTexture(cmd, EffectiveScale(cmd, vertices));
    SpriteTexture(cmd, 0);
}

uint64_t SdlRenderDevice::HashCommand(uint64_t h, const DrawCmd& cmd, const RenderVertex* vertices) {
    // A GPU places pictures at fractions of a pixel, so rounding would hide visible changes there.
    if (kind_ == Kind::Accelerated) return HashExact(h, cmd, vertices);
    // What Draw hands SDL, in whole pixels where SDL takes whole pixels.
    float kx = 1, ky = 1, uvx = 1, uvy = 1;
    int tw = 0, th = 0;
    bool opaque = false;
    if (cmd.sprite) {
        const Tex* t = SpriteTexture(cmd, EffectiveScale(cmd, vertices));
        // A sprite without a texture draws nothing, so such commands hash alike wherever they are.
        if (!t) return HashValue(h, uint8_t{0});
        kx = static_cast<float>(t->w) / cmd.sprite->width();
        ky = static_cast<float>(t->h) / cmd.sprite->height();
        tw = t->w;
        th = t->h;
        opaque = t->opaque;
    } else if (cmd.text) {
        // A block is drawn at the device's scale into ceil(bounds * scale) pixels.
        const float s = scale_;
        // The size is worked out here rather than read from the texture, so hashing does not
        // rasterise text. Bounds 33.3 wide at scale 0.5 need 16.65 pixels and get 17; the block
        // then ends at 16.65 / 17 of the texture, about 0.98.
        kx = ky = s;
        tw = std::max(1, static_cast<int>(std::ceil(cmd.text->bounds().w * s)));
        th = std::max(1, static_cast<int>(std::ceil(cmd.text->bounds().h * s)));
        uvx = cmd.text->bounds().w * s / tw;
        uvy = cmd.text->bounds().h * s / th;
    }
    uint32_t color;
    std::memcpy(&color, &cmd.color, sizeof color);
    const uint64_t text = cmd.text ? cmd.text->hash() : 0;
    // The texture size is included because another variant changes the pixels even when the
    // rectangles stay the same. The mesh and opaque marks take the values 4 and 8, so cmd.flip
    // must keep to the two bits below.
    const uint32_t head[6] = {cmd.sprite ? cmd.sprite->id() : 0u,
                              color,
                              static_cast<uint32_t>(text),
                              static_cast<uint32_t>(text >> 32),
                              (static_cast<uint32_t>(tw) << 16) ^ static_cast<uint32_t>(th),
                              cmd.flip | (cmd.mesh ? 4u : 0u) | (opaque ? 8u : 0u)};
    h = HashValue(h, head);
    if (cmd.mesh) {
        const RenderVertex* v = vertices + cmd.firstVertex;
        // Such a mesh may be drawn from its float coordinates, so these are hashed exactly. For
        // the others, a move from 10.2 to 10.7 truncates to 10 both times and counts as no change.
        if (MayBeRectangles(v, cmd.vertexCount))
            return HashBytes(h, v, cmd.vertexCount * sizeof(RenderVertex));
        for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
            const int q[4] = {static_cast<int>(v[i].pos.x), static_cast<int>(v[i].pos.y),
                              static_cast<int>(v[i].uv.x * uvx * static_cast<float>(tw)),
                              static_cast<int>(v[i].uv.y * uvy * static_cast<float>(th))};
            h = HashValue(h, q);
        }
        return h;
    }
    if (!cmd.sprite && !cmd.text) return HashValue(h, FillRect(cmd));
    SDL_Rect r[2]{};
    // Covers no pixel, so Draw returns early too; the position does not matter.
    if (!QuadRects(cmd, kx, ky, r[0], r[1])) return HashValue(h, uint8_t{1});
    return HashValue(h, r);
}

void SdlRenderDevice::Draw(const DrawCmd& cmd, const RenderVertex* vertices) {
    SDL_Texture* tex = nullptr;
    float kx = 1, ky = 1;    // texture pixels per source unit
    float uvx = 1, uvy = 1;  // texture coordinate scale (text blocks round up their size)
    bool opaque = false;
    if (cmd.sprite) {
        const Tex* t = SpriteTexture(cmd, EffectiveScale(cmd, vertices));
        if (!t) return;
        tex = t->tex;
        kx = static_cast<float>(t->w) / cmd.sprite->width();
        ky = static_cast<float>(t->h) / cmd.sprite->height();
        opaque = t->opaque;
    } else if (cmd.text) {
        const TextTex* t = TextTexture(cmd);
        if (!t) return;
        tex = t->tex;
        kx = ky = t->scale;
        uvx = cmd.text->bounds().w * t->scale / t->w;
        uvy = cmd.text->bounds().h * t->scale / t->h;
    }
    const Rgba8 c = cmd.color;
    // An opaque picture at full alpha can be copied without blending, which is cheaper in
    // software.
    const bool blend = !opaque || c.a < 255 || !tex;

    if (cmd.mesh) {
        // A byte buffer kept between calls, so once it has grown, meshes cause no further
        // allocation.
        verts_.resize(sizeof(SDL_Vertex) * cmd.vertexCount);
        auto* v = reinterpret_cast<SDL_Vertex*>(verts_.data());
        for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
            const RenderVertex& r = vertices[cmd.firstVertex + i];
            v[i].position = {r.pos.x, r.pos.y};
            v[i].color = {c.r, c.g, c.b, c.a};
            // Text coordinates run to 1 at the end of the block, but the texture was rounded up to
            // whole pixels; the factor keeps the padding out.
            v[i].tex_coord = {r.uv.x * uvx, r.uv.y * uvy};
        }
        if (tex) SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, tex, v, static_cast<int>(cmd.vertexCount), nullptr, 0);
        return;
    }

    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_Rect d = FillRect(cmd);
        SDL_RenderFillRect(renderer_, &d);
        return;
    }
    SDL_Rect src, dst;
    if (!QuadRects(cmd, kx, ky, src, dst)) return;
    // Software scaling is costly, so a stretched copy is made once and then drawn as a plain copy.
    // Flipped pictures are left out, and when no copy is to be had, SDL scales the original below.
    if (useStretched_ && kind_ != Kind::Accelerated && cmd.flip == 0 && (dst.w != src.w || dst.h != src.h)) {
        if (SDL_Texture* s = stretched_->Get(renderer_, tex, src.x, src.y, src.w, src.h, dst.w, dst.h)) {
            tex = s;
            src = {0, 0, dst.w, dst.h};
        }
    }
    // Blend mode and colour are stored in the texture and survive from its last use, so they are
    // set for each draw, and only after a stretched copy may have taken its place.
    SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    if (cmd.flip == 0) {
        SDL_RenderCopy(renderer_, tex, &src, &dst);
    } else {
        const int f = ((cmd.flip & DrawCmd::kFlipX) ? SDL_FLIP_HORIZONTAL : 0) |
                      ((cmd.flip & DrawCmd::kFlipY) ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(f));
    }
}

void SdlRenderDevice::Present(const std::vector<RectI>& regions, bool whole) {
    // The decoded pictures are large and only help while textures are being made, so they do not
    // outlive the frame.
    DropDecoded();
    SDL_RenderSetClipRect(renderer_, nullptr);
    switch (kind_) {
        case Kind::Accelerated:
            SDL_RenderPresent(renderer_);
            break;
        case Kind::SoftwareSurface:
            // SDL queues draw calls; the flush makes sure that they have reached the surface, and
            // there is nothing to show.
            SDL_RenderFlush(renderer_);
            break;
        case Kind::SoftwareWindow: {
            SDL_RenderFlush(renderer_);
            // The software renderer draws into the window's own surface, so just the changed
            // rectangles can be sent to the screen. An empty list is treated as the whole window.
            if (whole || regions.empty()) {
                SDL_UpdateWindowSurface(window_);
                break;
            }
            std::vector<SDL_Rect> rects;
            rects.reserve(regions.size());
            for (const RectI& r : regions) rects.push_back(ToSdl(r));
            SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
            break;
        }
    }
}

bool SdlRenderDevice::ReadPixels(RgbaImage& out) {
    // A clip left over from drawing is lifted first, so that it cannot affect the reading.
    SDL_RenderSetClipRect(renderer_, nullptr);
    out.width = width();
    out.height = height();
    out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) !=
        0) {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
        out.pixels.clear();
        return false;
    }
    // The render target's alpha means nothing for a finished picture, so each fourth byte,
    // starting at index 3, is set to opaque.
    for (size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

bool SdlRenderDevice::SavePng(const RgbaImage& image, const std::string& file, std::string& error) {
    return SdlImage::SavePng(image, file, error);
}

std::string SdlRenderDevice::name() const {
    switch (kind_) {
        case Kind::SoftwareWindow:
            return "window (software)";
        case Kind::SoftwareSurface:
            return "offscreen (software)";
        case Kind::Accelerated:
            break;
    }
    // For a GPU the name comes from SDL, for example "window (opengl)", with a general one if SDL
    // cannot tell.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) return std::string("window (") + info.name + ")";
    return "window (accelerated)";
}

}  // namespace eng
