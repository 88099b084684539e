// Picture scaling: the resampler against a plain per-pixel area average in premultiplied alpha.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>

#include "engine/sdl/SdlImage.h"

namespace eng {
namespace {

// The area average of one destination pixel, straight from the definition, as ARGB.
uint32_t Reference(const uint32_t* src, int sw, int sh, int w, int h, int x, int y, bool abgr) {
    // One destination pixel covers kx by ky source pixels. At 64 to 40 wide kx is 1.6, so x = 1
    // spans 1.6 to 3.2: source pixel 1 weighs 0.4, pixel 2 weighs 1 and pixel 3 weighs 0.2.
    const double kx = static_cast<double>(sw) / w, ky = static_cast<double>(sh) / h;
    double acc[4] = {0, 0, 0, 0}, area = 0;
    for (int sy = static_cast<int>(std::floor(y * ky)); sy < std::min<double>(sh, (y + 1) * ky); ++sy)
        for (int sx = static_cast<int>(std::floor(x * kx)); sx < std::min<double>(sw, (x + 1) * kx); ++sx) {
            const double wx = std::min<double>((x + 1) * kx, sx + 1) - std::max<double>(x * kx, sx);
            const double wy = std::min<double>((y + 1) * ky, sy + 1) - std::max<double>(y * ky, sy);
            // The clamp keeps a rounding error at a pixel border from giving a negative weight.
            const double wgt = std::max(0.0, wx) * std::max(0.0, wy);
            const uint32_t p = src[sy * sw + sx];
            const double a = (p >> 24) / 255.0;
            // Colour is weighted by alpha, so a transparent pixel adds area but no colour. The
            // shifts swap for ABGR, which puts red into acc[0] for both byte orders.
            acc[0] += wgt * a * ((p >> (abgr ? 0 : 16)) & 255);
            acc[1] += wgt * a * ((p >> 8) & 255);
            acc[2] += wgt * a * ((p >> (abgr ? 16 : 0)) & 255);
            acc[3] += wgt * a;
            area += wgt;
        }
    const double a = acc[3] / area;
    // Returning here also avoids the division by acc[3] below, which is zero when no covered pixel
    // has any alpha.
    if (a <= 0) return 0;
    auto ch = [&](double v) { return static_cast<uint32_t>(std::min(255.0, v / acc[3] + 0.5)); };
    return (static_cast<uint32_t>(std::min(255.0, a * 255 + 0.5)) << 24) | (ch(acc[0]) << 16) |
           (ch(acc[1]) << 8) | ch(acc[2]);
}

// Source width and height, destination width and height, source in ABGR byte order.
using Case = std::tuple<int, int, int, int, bool>;
class ResampleTest : public ::testing::TestWithParam<Case> {};

TEST_P(ResampleTest, MatchesTheAreaAverage) {
    const auto [sw, sh, w, h, abgr] = GetParam();
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(
        0, sw, sh, 32, abgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(src, nullptr);
    // Reference indexes the source as sy * sw + sx, which holds only when rows have no padding.
    ASSERT_EQ(src->pitch, sw * 4);
    // A seed taken from the case's sizes gives the same picture on each run.
    std::mt19937 rng(static_cast<uint32_t>(sw * 131 + w));
    auto* px = static_cast<uint32_t*>(src->pixels);
    for (int i = 0; i < sw * sh; ++i) {
        // Runs of transparent, opaque and half-covered pixels, as picture edges have.
        const uint32_t kind = rng() % 4;
        const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : rng() & 255;
        // Transparent pixels get random colour too, so a resampler that averages without alpha
        // would let it leak into the result.
        px[i] = (a << 24) | (rng() & 0xffffff);
    }
    SDL_Surface* out = SdlImage::Resample(src, w, h);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->format->format, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(out->w, w);
    ASSERT_EQ(out->h, h);
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The row is found through the output's own pitch, which is not assumed to be w * 4.
            const uint32_t got =
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch)[x];
            const uint32_t want = Reference(px, sw, sh, w, h, x, y, abgr);
            if ((want >> 24) == 0) {
                // The whole word must be zero, not only its alpha.
                EXPECT_EQ(got, 0u) << x << "," << y;
                continue;
            }
            for (int c = 0; c < 32; c += 8)
                worst = std::max(worst, std::abs(static_cast<int>((got >> c) & 255) -
                                                 static_cast<int>((want >> c) & 255)));
        }
    // Colour of a barely covered pixel divides by a tiny alpha: a rounding step of float sums.
    EXPECT_LE(worst, 1);
    // Both are freed, also when the sizes are equal, so the result has to be the caller's own.
    SDL_FreeSurface(out);
    SDL_FreeSurface(src);
}

// 100x60 to 31x60 shrinks only across and 30x50 to 30x9 only down; 9x7 to 1x1 averages the whole
// picture, and 16x16 in ABGR leaves only the byte order to convert.
INSTANTIATE_TEST_SUITE_P(Sizes, ResampleTest,
                         ::testing::Values(Case{64, 64, 40, 40, false}, Case{64, 64, 40, 40, true},
                                           Case{57, 31, 36, 19, true}, Case{100, 60, 31, 60, false},
                                           Case{30, 50, 30, 9, true}, Case{9, 7, 1, 1, false},
                                           Case{16, 16, 16, 16, true}));

TEST(ResampleTest, RefusesOtherFormats) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    // An unsupported format gives null, so there is no result to free.
    EXPECT_EQ(SdlImage::Resample(rgb, 4, 4), nullptr);
    SDL_FreeSurface(rgb);
}

}  // namespace
}  // namespace eng
