#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Math.h"

namespace eng {

class Sprite;
class TextLayout;

// Hashing of what decides a frame's pixels, eight bytes at a step (a frame hashes every command
// of every graphic): each word is mixed in by a multiply and a shift, both one-to-one, so that
// values of the same length that differ anywhere give other hashes but for chance.
constexpr uint64_t kHashSeed = 14695981039346656037ull;
inline uint64_t HashMix(uint64_t h) {
    h *= 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}
inline uint64_t HashBytes(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = HashMix(h ^ w);
    }
    if (n > 0) {
        uint64_t w = 0;
        std::memcpy(&w, p, n);
        h = HashMix(h ^ w ^ (static_cast<uint64_t>(n) << 56));
    }
    return h;
}
template <class T>
uint64_t HashValue(uint64_t h, const T& v) {
    return HashBytes(h, &v, sizeof v);
}

// A rectangle of output pixels: x, y is the top-left corner, y grows downward.
struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr int xMax() const { return x + w; }
    constexpr int yMax() const { return y + h; }
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr int64_t Area() const { return Empty() ? 0 : int64_t(w) * h; }
    constexpr bool Overlaps(const RectI& o) const {
        return !Empty() && !o.Empty() && x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    constexpr bool Contains(const RectI& o) const {
        return o.x >= x && o.y >= y && o.xMax() <= xMax() && o.yMax() <= yMax();
    }
    RectI Union(const RectI& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(xMax(), o.xMax()) - x0, std::max(yMax(), o.yMax()) - y0};
    }
    RectI Intersect(const RectI& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The smallest pixel rectangle covering a float rectangle, grown by `margin` pixels. Edges
    // within a thousandth of a pixel of a whole pixel count as on it.
    static RectI Cover(float x0, float y0, float x1, float y1, int margin = 0) {
        constexpr float e = 1e-3f;
        const int ix0 = static_cast<int>(std::floor(x0 + e)) - margin,
                  iy0 = static_cast<int>(std::floor(y0 + e)) - margin;
        const int ix1 = static_cast<int>(std::ceil(x1 - e)) + margin,
                  iy1 = static_cast<int>(std::ceil(y1 - e)) + margin;
        return {ix0, iy0, ix1 - ix0, iy1 - iy0};
    }
    constexpr bool operator==(const RectI&) const = default;
};

// A colour quantised for drawing.
struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Rgba8 From(Color c) {
        auto q = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr bool operator==(const Rgba8&) const = default;
};

// Where the layout (720 x 1280 layout pixels, y up) sits in an output of pixels (y down): scaled
// to fit and centred, the rest letterboxed.
struct RenderViewport {
    int outputW = 0, outputH = 0;
    float layoutW = 720, layoutH = 1280;
    float scale = 1;  // output pixels per layout pixel
    float offsetX = 0, offsetY = 0;

    static RenderViewport Fit(int outputW, int outputH, float layoutW, float layoutH) {
        RenderViewport v;
        v.outputW = outputW;
        v.outputH = outputH;
        v.layoutW = layoutW;
        v.layoutH = layoutH;
        if (outputW <= 0 || outputH <= 0 || layoutW <= 0 || layoutH <= 0) return v;
        v.scale = std::min(outputW / layoutW, outputH / layoutH);
        v.offsetX = std::round((outputW - layoutW * v.scale) / 2);
        v.offsetY = std::round((outputH - layoutH * v.scale) / 2);
        return v;
    }
    Vec2 ToOutput(Vec2 layout) const {
        return {offsetX + layout.x * scale, offsetY + (layoutH - layout.y) * scale};
    }
    Vec2 ToLayout(Vec2 output) const {
        return {(output.x - offsetX) / scale, layoutH - (output.y - offsetY) / scale};
    }
    // Layout point (y up) to output pixel (y down), as a transform.
    Affine LayoutToOutput() const { return {scale, 0, 0, -scale, offsetX, offsetY + layoutH * scale}; }
    // The output pixels the layout covers (the rest is letterbox).
    RectI LayoutRect() const {
        return RectI::Cover(offsetX, offsetY, offsetX + layoutW * scale, offsetY + layoutH * scale)
            .Intersect({0, 0, outputW, outputH});
    }
    RectI OutputRect() const { return {0, 0, outputW, outputH}; }
    bool operator==(const RenderViewport&) const = default;
};

// A vertex of a textured triangle: output pixels and texture coordinates (0..1 across the
// source image or text block).
struct RenderVertex {
    Vec2 pos;
    Vec2 uv;
};

// One drawing operation: a textured axis-aligned quad, or a list of textured triangles (for
// rotated and radially filled pictures). The texture is a sprite's image or a text block
// rendered by the device.
struct DrawCmd {
    static constexpr uint8_t kFlipX = 1, kFlipY = 2;

    const Sprite* sprite = nullptr;    // the picture, or
    const TextLayout* text = nullptr;  // a text block (valid while its Text component lives)
    Rgba8 color;                       // modulates the texture, alpha included
    uint8_t flip = 0;                  // quads: mirror the source inside dst
    bool mesh = false;
    // Quads: the source in image pixels (sprites) or layout pixels of the text block, y down
    // from the top; the destination in output pixels.
    Rect src;
    Rect dst;
    // Meshes: vertexCount vertices (a multiple of 3) from firstVertex of the list's vertices.
    uint32_t firstVertex = 0, vertexCount = 0;
};

}  // namespace eng
