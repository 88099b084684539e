#include <gtest/gtest.h>

#include "RenderSceneFixture.h"
#include "engine/sdl/SdlStretchCache.h"

namespace {
using namespace eng;

// Pictures drawn at another size than their texture: a full-screen mask reaching past the
// output (SDL stretches it into a cleared temporary surface of the drawn size), a button shrunk
// inside it and a bubble enlarged, over a background. The stretched copies must give SDL's
// pixels: exactly for the draw past the output, within the 2/255 of rounding by which SDL's own
// stretch inside the output differs from its stretch into a temporary surface.
class StretchCacheTest : public ::testing::Test {
public:
    test::OffscreenScene s{450, 800};

    StretchCacheTest() {
        s.Ui("Img/loading/bg", {0, 0}, {720, 1280});
        s.Ui("Img/gameui/booster_btn", {-200, -300}, {88, 88});
        s.Ui("Img/bubble/3", {100, 200}, {150, 150});
    }
    RgbaImage Frame(bool cached) {
        s.platform->device().UseStretchCache(cached);
        return s.Draw(true);
    }
};

TEST_F(StretchCacheTest, StretchedCopiesGiveSdlsPixels) {
    const test::PixelDiff inside = test::Compare(Frame(false), Frame(true), 0);
    EXPECT_LE(inside.maxDiff, 2) << "at " << inside.firstX << "," << inside.firstY;
    EXPECT_EQ(s.platform->device().stretched().entries(), 2u);

    Image* mask = s.Ui("Img/ui/mask", {0, 0}, {720, 1600});
    mask->SetColor({1, 1, 1, 0.6f});
    for (Node* n : {s.canvas->Child(1), s.canvas->Child(2)}) n->SetActive(false);
    const RgbaImage bySdl = Frame(false), byCopy = Frame(true);
    const test::PixelDiff past = test::Compare(bySdl, byCopy, 0);
    EXPECT_EQ(past.maxDiff, 0) << "at " << past.firstX << "," << past.firstY;
    EXPECT_EQ(s.platform->device().stretched().entries(), 3u);
    EXPECT_LE(s.platform->device().stretched().bytes(), SdlStretchCache::kBytes);
}

}  // namespace
