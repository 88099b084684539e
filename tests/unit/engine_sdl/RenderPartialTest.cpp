#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderSceneFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/sdl/SdlStretchCache.h"

namespace {
using namespace eng;

// A frame drawn region by region over the last one must equal the same frame drawn whole.
class RenderPartialTest : public ::testing::Test {
public:
    // Public because the steps reach the members through a RenderPartialTest reference, which
    // protected access would not allow from the derived test class.
    test::OffscreenScene s{450, 800};
    std::vector<SpriteRenderer*> bubbles;
    Text* score = nullptr;
    Image* bar = nullptr;
    CanvasGroup* group = nullptr;

    RenderPartialTest() {
        s.Ui("Img/loading/bg", {0, 0}, {720, 1280});
        for (int i = 0; i < 12; ++i)
            bubbles.push_back(s.Sprite(("Img/bubble/" + std::to_string(1 + i % 5)).c_str(),
                                       {-3.0f + 0.55f * i, 1.0f + 0.3f * (i % 3), 0}));
        // Set before the first draw, so the steps that move bubble 3 and turn bubble 4 start from
        // an already transformed sprite.
        bubbles[3]->node()->SetLocalScale(1.3f);
        bubbles[4]->node()->SetLocalRotation(20);
        score = s.Label("Score 1200", {0, 500}, {400, 80}, 44);
        score->SetOutline(Color::Black(), 2);
        bar = s.Ui("Img/loading/bar_fill", {0, -400}, {480, 36});
        bar->SetType(Image::Type::Filled);
        bar->SetFillAmount(0.3f);
        Node* g = Node::Create("group", s.canvas);
        group = g->AddComponent<CanvasGroup>();
        Node* icon = Node::Create("icon", g);
        icon->SetLocalPosition({200, -200, 0});
        icon->SetSize({100, 100});
        icon->AddComponent<Image>()->SetSprite("Img/ui/icon_settings");
        s.Draw(true);
    }
};

struct Step {
    const char* name;
    std::function<void(RenderPartialTest&)> change;
};

TEST_F(RenderPartialTest, RegionRedrawsEqualWholeRedraws) {
    const Step steps[] = {
        {"move",
         [](auto& t) {
             t.bubbles[0]->node()->SetLocalPosition({-2.7f, 0.6f, 0});
         }},
        {"move scaled",
         [](auto& t) {
             t.bubbles[3]->node()->SetLocalPosition({-1.2f, 1.4f, 0});
         }},
        {"rotate", [](auto& t) { t.bubbles[4]->node()->SetLocalRotation(65); }},
        {"fade", [](auto& t) { t.bubbles[5]->SetAlpha(0.4f); }},
        {"tint",
         [](auto& t) {
             t.bubbles[6]->SetColor({1, 0.3f, 0.3f, 1});
         }},
        {"picture", [](auto& t) { t.bubbles[7]->SetSprite("Img/bubble/12"); }},
        {"hide", [](auto& t) { t.bubbles[8]->node()->SetActive(false); }},
        {"reorder", [](auto& t) { t.bubbles[1]->node()->SetAsLastSibling(); }},
        {"text", [](auto& t) { t.score->SetText("Score 98765"); }},
        {"fill", [](auto& t) { t.bar->SetFillAmount(0.75f); }},
        {"group alpha", [](auto& t) { t.group->SetAlpha(0.5f); }},
        {"many moves",
         [](auto& t) {
             // Moves six bubbles in one frame, among them index 8, which an earlier step has
             // hidden.
             for (size_t i = 0; i < t.bubbles.size(); i += 2) {
                 Vec3 p = t.bubbles[i]->node()->localPosition();
                 t.bubbles[i]->node()->SetLocalPosition({p.x + 0.07f, p.y - 0.13f, 0});
             }
         }},
    };
    for (const Step& step : steps) {
        step.change(*this);
        const RgbaImage partial = s.Draw(false);
        // Read before the whole draw renews the stats. If the renderer had fallen back to a whole
        // draw, the comparison below would set two whole frames against each other and prove
        // nothing.
        EXPECT_FALSE(s.renderer->stats().whole) << step.name;
        EXPECT_GT(s.renderer->stats().regions, 0u) << step.name;
        const RgbaImage whole = s.Draw(true);
        const test::PixelDiff d = test::Compare(partial, whole, 0);
        // Allows 2 levels of 255 in a channel; a single pixel beyond that fails the step.
        EXPECT_LE(d.maxDiff, 2) << step.name << ": differs at " << d.firstX << "," << d.firstY;
    }
}

// Steps of a fraction of a pixel, as idle animations make them: a frame that redraws only what
// lands on other pixels must still equal the frame drawn whole, and most such steps redraw
// nothing.
TEST_F(RenderPartialTest, FractionalStepsRedrawOnlyWhatLandsOnOtherPixels) {
    int redrawn = 0, steps = 0;
    for (int i = 1; i <= 40; ++i, ++steps) {
        bubbles[0]->node()->SetLocalPosition({-3.0f + 0.0013f * i, 1.0f - 0.0021f * i, 0});
        bubbles[3]->node()->SetLocalScale(1.3f + 0.0007f * i);
        bubbles[4]->node()->SetLocalRotation(20 + 0.05f * i);
        bubbles[5]->SetAlpha(1 - 0.0005f * i);
        bar->node()->SetLocalPosition({0.03f * i, -400, 0});
        const RgbaImage partial = s.Draw(false);
        redrawn += s.renderer->stats().regions > 0;
        const RgbaImage whole = s.Draw(true);
        const test::PixelDiff d = test::Compare(partial, whole, 0);
        ASSERT_LE(d.maxDiff, 0) << "step " << i << ": differs at " << d.firstX << "," << d.firstY;
    }
    EXPECT_LT(redrawn, steps);
}

// A label that changes under a full-screen dim of a tiny picture, on an output so large that
// the dim's stretched copy is beyond the stretch cache's budget: the redrawn region is dimmed like
// the rest (SDL's own clipped stretch of the dim drew nothing there).
TEST(RenderPartialLargeTest, ARegionUnderAFullScreenDimIsDimmed) {
    test::OffscreenScene s{1440, 2560};
    s.Ui("Img/loading/bg", {0, 0}, {720, 1280});
    Text* timer = s.Label("06:40", {-200, 500}, {190, 36}, 24);
    s.Ui("Img/ui/mask", {0, 0}, {720, 1280});
    ASSERT_GT(size_t{1440} * 2560 * 4, SdlStretchCache::kBytes);
    s.Draw(true);
    timer->SetText("06:39");
    const RgbaImage partial = s.Draw(false);
    EXPECT_FALSE(s.renderer->stats().whole);
    const test::PixelDiff d = test::Compare(partial, s.Draw(true), 0);
    EXPECT_LE(d.maxDiff, 2) << "differs at " << d.firstX << "," << d.firstY;
}

}  // namespace
