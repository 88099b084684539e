/*
 * Checks that labels are not cut off by a box measured narrower than their letters come out. Each
 * parameter case draws a label at one output size, rasterizes its layout again, and compares width
 * and total alpha with the same text drawn straight by SDL_ttf. The closing test changes the scale
 * of the fonts and expects the label to measure itself anew.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RenderSceneFixture.h"
#include "engine/sdl/SdlFonts.h"

namespace {
using namespace eng;

// Total alpha of an ARGB surface: how much ink it holds.
double Ink(SDL_Surface* s) {
    double sum = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are found by pitch, the row length in bytes, which may be more than w * 4.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) sum += (row[x] >> 24) & 255;
    }
    SDL_UnlockSurface(s);
    return sum;
}

struct FitCase {
    const char* name;
    // The output size is in pixels, while fontSize is in layout points and gets multiplied by the
    // output's scale.
    int outW, outH;
    const char* text;
    int fontSize;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFit : public ::testing::TestWithParam<FitCase> {};

// A one-line label drawn at the output's scale keeps every letter: the block drawn for it holds
// as much ink as the same letters drawn straight by the font at the pixel size it is drawn with.
TEST_P(TextFit, DrawnLabelHoldsEveryLetter) {
    const FitCase& c = GetParam();
    test::OffscreenScene s(c.outW, c.outH);
    Text* label = s.Label(c.text, {0, 0}, {700, 120}, c.fontSize);
    // Keeps the text on one line whatever its width, so that it makes the single run asserted
    // below.
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    s.Draw(true);

    auto& fonts = static_cast<SdlFonts&>(s.platform->fontMetrics());
    const float scale = s.platform->device().scale();
    EXPECT_FLOAT_EQ(fonts.scale(), scale) << "the fonts measure at the device's scale";
    const TextLayout& layout = label->layout();
    ASSERT_EQ(layout.runs().size(), 1u);

    SDL_Surface* block = fonts.Rasterize(layout, scale);
    ASSERT_NE(block, nullptr);
    // The font is opened at whole pixels: 44 points at 0.625 is 27.5, rounded to 28, and 29 points
    // at 0.5 is 14.5, rounded to 15.
    TTF_Font* face = TTF_OpenFont(SdlFonts::kDefaultFont, std::max(1, int(std::lround(c.fontSize * scale))));
    ASSERT_NE(face, nullptr);
    // Hinting affects the shape and width of glyphs, so the reference sets it explicitly.
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    SDL_Surface* direct = TTF_RenderUTF8_Blended(face, c.text, {255, 255, 255, 255});
    ASSERT_NE(direct, nullptr);

    EXPECT_GE(block->w, direct->w) << "the block is narrower than the letters drawn in it";
    EXPECT_GE(Ink(block), Ink(direct) * 0.998) << "letters were cut off at the block's edge";
    // The bounds are in points and are scaled to pixels here; the 0.01 absorbs float rounding.
    EXPECT_GE(layout.bounds().w * scale + 0.01f, float(direct->w)) << "the measured bounds are too narrow";

    SDL_FreeSurface(direct);
    TTF_CloseFont(face);
    SDL_FreeSurface(block);
}

INSTANTIATE_TEST_SUITE_P(Outputs, TextFit,
                         ::testing::Values(FitCase{"RewardedVideoAt450x800", 450, 800, "Rewarded video", 44},
                                           FitCase{"RewardedVideoAt405x720", 405, 720, "Rewarded video", 44},
                                           FitCase{"LatinAtFullSize", 720, 1280,
                                                   "Watch a video to get your reward", 36},
                                           FitCase{"LatinEnlarged", 1080, 1920, "Daily Bonus", 30},
                                           FitCase{"ChineseAt450x800", 450, 800, "观看视频领取奖励", 44},
                                           FitCase{"MixedSmall", 360, 640, "Lives 5 生命", 29}),
                         [](const auto& info) { return std::string(info.param.name); });

// The measuring scale follows the device, and a new scale lays text out again.
TEST(TextFit, NewScaleLaysTextOutAgain) {
    test::OffscreenScene s(450, 800);
    auto& fonts = static_cast<SdlFonts&>(s.platform->fontMetrics());
    Text* label = s.Label("Rewarded video", {0, 0}, {700, 120}, 44);
    s.Draw(true);
    const float at0625 = label->preferredWidth();
    fonts.SetScale(1);
    const float at1 = label->preferredWidth();
    // At 0.625 the font has 28 whole pixels, which is 44.8 points and not 44, so the two widths
    // differ.
    EXPECT_NE(at0625, at1);
    TTF_Font* face = TTF_OpenFont(SdlFonts::kDefaultFont, 44);
    ASSERT_NE(face, nullptr);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    int w = 0, h = 0;
    TTF_SizeUTF8(face, "Rewarded video", &w, &h);
    // At scale 1 a point is a pixel, so the label must measure what the font itself reports at
    // size 44.
    EXPECT_FLOAT_EQ(at1, float(w));
    TTF_CloseFont(face);
    fonts.SetScale(0);  // ignored
    EXPECT_FLOAT_EQ(fonts.scale(), 1);
}

}  // namespace
