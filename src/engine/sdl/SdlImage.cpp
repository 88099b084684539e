/*
 * Reads pictures through SDL_image, scales them by averaging areas, and moves plain RGBA images to
 * and from files. LoadArgb chains the two main steps: Decode yields one of the two 32-bit layouts
 * that Resample accepts, and ToArgb scales that into a separate ARGB surface. The caller owns the
 * surfaces returned and must free them. Loading and saving report failure by null or false, with
 * the reason in `error`.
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

void EnsureImageLib() {
    // The local static runs IMG_Init on the first call only, even when several threads arrive at
    // once.
    static const bool once = [] {
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)once;
}

// Contributions of source pixels to each destination pixel along one axis (area weights), flat:
// destination pixel i takes weights[offset[i] .. offset[i + 1]) from source pixels first[i]...
struct Taps {
    std::vector<int> first, offset;
    std::vector<float> weights;
};
// Both sizes must be positive. For 5 source pixels and 2 destination pixels, k is 2.5: pixel 0
// covers 0..2.5 and takes pixels 0 to 2 with weights 0.4, 0.4, 0.2; pixel 1 starts at pixel 2 with
// 0.2, 0.4, 0.4. The offsets are 0, 3, 6.
Taps AreaTaps(int src, int dst) {
    Taps t;
    t.first.resize(dst);
    t.offset.resize(dst + 1);
    const double k = static_cast<double>(src) / dst;
    for (int i = 0; i < dst; ++i) {
        const double a = i * k, b = (i + 1) * k;
        t.first[i] = static_cast<int>(std::floor(a));
        t.offset[i] = static_cast<int>(t.weights.size());
        // A span ending exactly on a pixel border leaves out the pixel beyond it: b = 2 gives last
        // = 1. The clamp keeps a b rounded up past the source's end from reading outside it.
        const int last = std::min(src - 1, static_cast<int>(std::ceil(b)) - 1);
        double sum = 0;
        for (int s = t.first[i]; s <= last; ++s) {
            const double w = std::max(0.0, std::min<double>(b, s + 1) - std::max<double>(a, s));
            t.weights.push_back(static_cast<float>(w));
            sum += w;
        }
        // Weights must add up to 1 or brightness would change with the scale. Enlarging 2 pixels
        // to 3, the middle one overlaps both by a third, which becomes half each.
        for (size_t j = t.offset[i]; j < t.weights.size(); ++j)
            t.weights[j] = static_cast<float>(t.weights[j] / sum);
    }
    t.offset[dst] = static_cast<int>(t.weights.size());
    return t;
}

}  // namespace

// Filters in premultiplied colour so that transparent pixels do not tint their neighbours: opaque
// 200 averaged with a clear pixel gives 100 at alpha 0.5, which divides back to 200. The output is
// ARGB for either source layout.
SDL_Surface* SdlImage::Resample(SDL_Surface* src, int w, int h) {
    const uint32_t format = src->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) return nullptr;
    // Bit positions of red and blue in a source pixel; green and alpha sit alike in both.
    const int redShift = format == SDL_PIXELFORMAT_ARGB8888 ? 16 : 0, blueShift = 16 - redShift;
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    const int sw = src->w, sh = src->h;
    const Taps tx = AreaTaps(sw, w), ty = AreaTaps(sh, h);
    // Source rows in premultiplied floats, each filtered horizontally once into a ring of the
    // rows the destination row being made takes (an area tap spans at most kRing rows only
    // when scaling down by less than kRing - 1; wider taps take longer rings).
    int span = 1;
    // The ring needs as many slots as the hungriest destination row has source rows; with fewer, a
    // row still needed would be overwritten.
    for (int y = 0; y < h; ++y) span = std::max(span, ty.offset[y + 1] - ty.offset[y]);
    const size_t rowFloats = static_cast<size_t>(w) * 4;
    std::vector<float> in(static_cast<size_t>(sw) * 4), ring(rowFloats * span), acc(rowFloats);
    int made = 0;  // source rows filtered so far
    SDL_LockSurface(src);
    SDL_LockSurface(dst);
    for (int oy = 0; oy < h; ++oy) {
        const int first = ty.first[oy], n = ty.offset[oy + 1] - ty.offset[oy];
        // `first` never goes down, so `made` only moves forward and each source row is filtered
        // once. Going from 5 rows to 2, the second output row needs rows 2 to 4: row 2 is still in
        // the ring, and rows 3 and 4 replace 0 and 1.
        for (; made < first + n; ++made) {
            const auto* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                               static_cast<size_t>(made) * src->pitch);
            float* __restrict r = in.data();
            for (int x = 0; x < sw; ++x, r += 4) {
                const uint32_t p = px[x];
                const float a = static_cast<float>(p >> 24) * (1.0f / 255.0f);
                r[0] = a * static_cast<float>((p >> redShift) & 255);
                r[1] = a * static_cast<float>((p >> 8) & 255);
                r[2] = a * static_cast<float>((p >> blueShift) & 255);
                r[3] = a;
            }
            float* __restrict m = &ring[rowFloats * (made % span)];
            for (int x = 0; x < w; ++x, m += 4) {
                float m0 = 0, m1 = 0, m2 = 0, m3 = 0;
                const float* q = &in[static_cast<size_t>(tx.first[x]) * 4];
                for (int k = tx.offset[x]; k < tx.offset[x + 1]; ++k, q += 4) {
                    const float wk = tx.weights[k];
                    m0 += wk * q[0], m1 += wk * q[1], m2 += wk * q[2], m3 += wk * q[3];
                }
                m[0] = m0, m[1] = m1, m[2] = m2, m[3] = m3;
            }
        }
        float* __restrict a4 = acc.data();
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int k = 0; k < n; ++k) {
            const float wk = ty.weights[ty.offset[oy] + k];
            const float* __restrict m = &ring[rowFloats * ((first + k) % span)];
            for (size_t i = 0; i < rowFloats; ++i) a4[i] += wk * m[i];
        }
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + oy * dst->pitch);
        for (int x = 0; x < w; ++x, a4 += 4) {
            const float a = a4[3];
            uint32_t px = 0;
            if (a > 0) {
                const float inv = 1.0f / a;
                // The cap at 255 keeps a value rounded too high from spilling into the bits of the
                // next channel.
                auto ch = [&](float v) { return static_cast<uint32_t>(std::min(255.0f, v * inv + 0.5f)); };
                px = (static_cast<uint32_t>(std::min(255.0f, a * 255.0f + 0.5f)) << 24) | (ch(a4[0]) << 16) |
                     (ch(a4[1]) << 8) | ch(a4[2]);
            }
            out[x] = px;
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(src);
    return dst;
}

// Takes the top 8 bits of each 32-bit pixel as alpha, so the surface must be ARGB8888 or ABGR8888,
// as Decode and ToArgb return. It stops at the first pixel that is not fully opaque.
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

SDL_Surface* SdlImage::Decode(const std::string& file, std::string& error) {
    EnsureImageLib();
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) {
        error = "cannot read picture " + file + ": " + IMG_GetError();
        return nullptr;
    }
    const uint32_t f = raw->format->format;
    // Both layouts are passed on as loaded, which saves a conversion; other formats, such as
    // 24-bit or palette pictures, are converted and the first surface freed.
    if (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888) return raw;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) error = "cannot convert picture " + file + ": " + SDL_GetError();
    return argb;
}

SDL_Surface* SdlImage::ToArgb(SDL_Surface* decoded, float scale, std::string& error) {
    // At least 1 pixel remains on each side: a width of 3 at scale 0.1 rounds to 0 and becomes 1.
    const int w = std::max(1, static_cast<int>(std::lround(decoded->w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(decoded->h * scale)));
    // Even at equal size a new surface is made, so the caller can free `decoded` without harming
    // the result.
    SDL_Surface* out = w == decoded->w && h == decoded->h
                           ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0)
                           : Resample(decoded, w, h);
    if (!out) error = std::string("cannot scale picture: ") + SDL_GetError();
    return out;
}

SDL_Surface* SdlImage::LoadArgb(const std::string& file, float scale, std::string& error) {
    SDL_Surface* decoded = Decode(file, error);
    if (!decoded) return nullptr;
    SDL_Surface* out = ToArgb(decoded, scale, error);
    SDL_FreeSurface(decoded);
    // ToArgb does not know the file, so its name is added here; Decode's messages already carry
    // it.
    if (!out) error = file + ": " + error;
    return out;
}

bool SdlImage::SavePng(const RgbaImage& image, const std::string& file, std::string& error) {
    EnsureImageLib();
    if (image.width <= 0 || image.height <= 0) {
        error = "empty picture";
        return false;
    }
    // The surface borrows the image's pixels without copying them, so they must hold width *
    // height * 4 bytes in R, G, B, A order with no gaps between rows. Saving only reads them, and
    // SDL_FreeSurface leaves them to the image.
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
    // `out` is first touched here, so a failed load leaves its earlier contents as they were.
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    // Copied row by row because a surface's rows may be padded (pitch above width * 4), while
    // RgbaImage rows are packed tightly.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * out.width * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace eng
