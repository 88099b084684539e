#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/TextLayout.h"
#include "engine/sdl/SdlFonts.h"

namespace {
using namespace eng;

// The pixels of a laid-out block, ARGB rows.
std::vector<uint32_t> Pixels(SdlFonts& fonts, const TextSettings& s, float scale) {
    const TextLayout layout = TextLayout::Build(s, fonts);
    SDL_Surface* surf = fonts.Rasterize(layout, scale);
    std::vector<uint32_t> out;
    if (!surf) return out;
    out.push_back(static_cast<uint32_t>(surf->w));
    out.push_back(static_cast<uint32_t>(surf->h));
    for (int y = 0; y < surf->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(surf->pixels) + y * surf->pitch);
        out.insert(out.end(), row, row + surf->w);
    }
    SDL_FreeSurface(surf);
    return out;
}

// One face per style and outline is set to each size in turn: measuring and drawing at a size
// after other sizes (and styles and outlines) gives what a face opened at that size gives.
TEST(FontFaces, ASharedFaceSetToASizeMeasuresAndDrawsAsAFreshOne) {
    const char* texts[] = {"Level 12", "Score 4500 <b>x2</b>", "开始游戏 Replay"};
    const float sizes[] = {20, 44, 28, 72, 20, 36};
    SdlFonts shared;
    shared.SetScale(0.625f);
    for (int round = 0; round < 2; ++round)
        for (float size : sizes)
            for (const char* text : texts) {
                TextSettings s;
                s.text = text;
                s.fontSize = size;
                s.outlineColor = round ? Color::Black() : Color::Clear();
                s.outlineWidth = 2;
                SdlFonts fresh;
                fresh.SetScale(0.625f);
                EXPECT_FLOAT_EQ(shared.Advance(text, size, kFontNormal),
                                fresh.Advance(text, size, kFontNormal))
                    << text << " at " << size;
                EXPECT_FLOAT_EQ(shared.LineHeight(size), fresh.LineHeight(size)) << size;
                EXPECT_EQ(Pixels(shared, s, 0.625f), Pixels(fresh, s, 0.625f)) << text << " at " << size;
            }
}

}  // namespace
