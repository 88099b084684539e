/*
 * Measures text with SDL_ttf and paints laid-out blocks of text into new surfaces. Both jobs get
 * their font from Face, which opens, keeps and resizes the faces, so layout and drawing round
 * pixel sizes alike. Without a face, measuring falls back to approximate metrics, while drawing
 * gives up. Rasterize blends each rendered run onto a float canvas through Over and turns the
 * finished canvas into ARGB bytes once at the end.
 */
#include "engine/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextLayout.h"
#include "engine/sdl/MappedFile.h"

namespace eng {
namespace {

int Px(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Alpha is fixed at 255 because Over applies the colour's own alpha later; passing it here too
// would count it twice.
SDL_Color ToSdl(Color c) {
    auto q = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), 255};
}

// Composites a non-premultiplied ARGB glyph surface over a premultiplied float canvas, with
// the glyph's alpha scaled by `alpha`.
void Over(std::vector<float>& canvas, int cw, int ch, SDL_Surface* glyph, int ox, int oy, float alpha) {
    SDL_LockSurface(glyph);
    for (int y = 0; y < glyph->h; ++y) {
        const int ty = oy + y;
        if (ty < 0 || ty >= ch) continue;
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyph->pixels) + y * glyph->pitch);
        for (int x = 0; x < glyph->w; ++x) {
            const int tx = ox + x;
            if (tx < 0 || tx >= cw) continue;
            const uint32_t p = row[x];
            const float a = ((p >> 24) & 255) / 255.0f * alpha;
            if (a <= 0) continue;
            // Canvas colours are 0..255 already multiplied by alpha, and canvas alpha is 0..1:
            // white at a = 0.5 over an empty pixel stores 127.5 and 0.5.
            float* d = &canvas[(static_cast<size_t>(ty) * cw + tx) * 4];
            const float k = 1 - a;
            d[0] = a * ((p >> 16) & 255) + d[0] * k;
            d[1] = a * ((p >> 8) & 255) + d[1] * k;
            d[2] = a * (p & 255) + d[2] * k;
            d[3] = a + d[3] * k;
        }
    }
    SDL_UnlockSurface(glyph);
}

}  // namespace

SdlFonts::SdlFonts(std::string file) : file_(std::move(file)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
        failed_ = true;
        initFailed_ = true;
    }
}

SdlFonts::~SdlFonts() {
    // Faces must be closed before TTF_Quit, and while data_ still maps the bytes they read;
    // members are destroyed only after this body.
    for (auto& [key, f] : faces_) TTF_CloseFont(f.font);
    faces_.clear();
    if (!initFailed_) TTF_Quit();
}

bool SdlFonts::ok() {
    return Face(24, kFontNormal, 0) != nullptr;
}

TTF_Font* SdlFonts::Face(int px, uint8_t style, int outline) {
    // One failed opening is final: from then on no face is handed out, not even one opened
    // earlier.
    if (failed_) return nullptr;
    const auto key = std::make_pair(style, outline);
    if (auto it = faces_.find(key); it != faces_.end()) {
        SizedFace& sf = it->second;
        // The stored size changes only when SDL_ttf accepts the new one, so a failed resize
        // returns null now and is tried again on the next call.
        if (sf.px != px && TTF_SetFontSize(sf.font, px) == 0) sf.px = px;
        return sf.px == px ? sf.font : nullptr;
    }
    if (!data_) data_ = std::make_unique<MappedFile>(file_);
    TTF_Font* f = nullptr;
    // The stream points into the mapped bytes without copying them. The 1 makes SDL_ttf close the
    // stream with the face, and index 0 takes the first face of a collection.
    if (data_->ok())
        if (SDL_RWops* rw = SDL_RWFromConstMem(data_->data(), static_cast<int>(data_->size())))
            f = TTF_OpenFontIndexRW(rw, 1, px, 0);
    if (!f) {
        Log::Error("missing font \"" + file_ + "\": " + (data_->ok() ? TTF_GetError() : "cannot be read"));
        failed_ = true;
        return nullptr;
    }
    // Style and outline are set just once, as they form the face's key; later calls change only
    // its size.
    int s = TTF_STYLE_NORMAL;
    if (style & kFontBold) s |= TTF_STYLE_BOLD;
    if (style & kFontItalic) s |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, s);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    faces_.emplace(key, SizedFace{f, px});
    return f;
}

void SdlFonts::SetScale(float scale) {
    // Written as !(scale > 0) so that NaN is refused too. An unchanged scale returns early and
    // spares a new layout.
    if (!(scale > 0) || !std::isfinite(scale) || scale == scale_) return;
    scale_ = scale;
    MetricsChanged();
}

// Size 12 at scale 1.5 is measured at 18 pixels, and a width of 27 comes back as 18. The fallback
// takes the layout size and its result is not divided.
float SdlFonts::Advance(std::string_view utf8, float size, uint8_t style) {
    TTF_Font* f = Face(Px(size * scale_), style, 0);
    if (!f) return fallback_.Advance(utf8, size, style);
    int w = 0, h = 0;
    const std::string s(utf8);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return fallback_.Advance(utf8, size, style);
    return static_cast<float>(w) / scale_;
}

float SdlFonts::Ascent(float size) {
    TTF_Font* f = Face(Px(size * scale_), kFontNormal, 0);
    return f ? static_cast<float>(TTF_FontAscent(f)) / scale_ : fallback_.Ascent(size);
}

float SdlFonts::LineHeight(float size) {
    TTF_Font* f = Face(Px(size * scale_), kFontNormal, 0);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) / scale_ : fallback_.LineHeight(size);
}

SDL_Surface* SdlFonts::Rasterize(const TextLayout& layout, float scale) {
    const Rect& b = layout.bounds();
    if (layout.empty() || b.w <= 0 || b.h <= 0) return nullptr;
    const int w = std::max(1, static_cast<int>(std::ceil(b.w * scale))),
              h = std::max(1, static_cast<int>(std::ceil(b.h * scale)));
    std::vector<float> canvas(static_cast<size_t>(w) * h * 4, 0.0f);

    auto draw = [&](const TextRun& r, int outline, Color color, Vec2 offset) {
        // The run was measured at its layout size; small pixel sizes hint wider, so take the
        // largest size whose width still fits the run, or its end is cut off.
        int px = Px(r.size * scale);
        // The extra pixel allows for rounding. A run 20 wide at scale 2 has room for 41 pixels; if
        // size 24 measures 43, size 23 is tried next.
        const float room = r.width * scale + 1;
        for (int tw = 0, th = 0; px > 1; --px) {
            TTF_Font* m = Face(px, r.style, 0);
            if (!m || TTF_SizeUTF8(m, r.text.c_str(), &tw, &th) != 0 || tw <= room) break;
        }
        TTF_Font* f = Face(px, r.style, outline);
        TTF_Font* plain = Face(px, r.style, 0);
        if (!f || !plain || r.text.empty()) return false;
        SDL_Surface* g = TTF_RenderUTF8_Blended(f, r.text.c_str(), ToSdl(color));
        // A run that fails to render is left out, and the rest of the block is still drawn.
        if (!g) return true;
        // An outlined glyph surface is larger by the outline on each side, hence the shift. The
        // ascent comes from the plain face, so fill and outline share one baseline.
        const int x = static_cast<int>(std::lround((r.x - b.x + offset.x) * scale)) - outline;
        const int y = static_cast<int>(std::lround((r.baseline - b.y + offset.y) * scale)) -
                      TTF_FontAscent(plain) - outline;
        Over(canvas, w, h, g, x, y, color.a);
        SDL_FreeSurface(g);
        return true;
    };
    const Color shadow = layout.shadowColor(), outline = layout.outlineColor();
    const int outlinePx = layout.outlineWidth() > 0
                              ? std::max(1, static_cast<int>(std::lround(layout.outlineWidth() * scale)))
                              : 0;
    // Shadows of all runs go first, then all outlines, then all fills, so that one run's shadow or
    // outline cannot cover a neighbour's letters.
    for (const TextRun& r : layout.runs()) {
        if (shadow.a > 0 && !draw(r, 0, shadow, layout.shadowOffset())) return nullptr;
        if (shadow.a > 0 && outlinePx > 0)
            draw(r, outlinePx, {shadow.r, shadow.g, shadow.b, shadow.a}, layout.shadowOffset());
    }
    if (outlinePx > 0)
        for (const TextRun& r : layout.runs())
            if (!draw(r, outlinePx, outline, {})) return nullptr;
    for (const TextRun& r : layout.runs())
        if (!draw(r, 0, r.color, {})) return nullptr;

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const float* p = &canvas[(static_cast<size_t>(y) * w + x) * 4];
            const float a = p[3];
            uint32_t v = 0;
            // Dividing by alpha undoes the premultiplication: colour 100 at alpha 0.5 is stored as
            // 200 with alpha 128. Empty pixels stay 0, which also avoids dividing by zero.
            if (a > 0) {
                auto ch = [&](float c) { return static_cast<uint32_t>(std::min(255.0f, c / a + 0.5f)); };
                v = (static_cast<uint32_t>(std::min(255.0f, a * 255.0f + 0.5f)) << 24) | (ch(p[0]) << 16) |
                    (ch(p[1]) << 8) | ch(p[2]);
            }
            row[x] = v;
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

}  // namespace eng
