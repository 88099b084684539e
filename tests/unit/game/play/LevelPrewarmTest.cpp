// A level has the pictures of its result windows and tutorial panels prepared while it starts, and
// the poster of the offer its win panel chose before that panel has slid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "../../engine/RenderTestDevice.h"
#include "PlayHarness.h"
#include "engine/core/Prewarm.h"
#include "engine/core/Renderer.h"
#include "game/play/LevelPrewarm.h"
#include "game/ui/UI.h"

namespace hexpop::test {
namespace {

class LevelPrewarmTest : public PlayHarness {
protected:
    eng::test::RenderTestDevice device{720, 1280};
    eng::Renderer renderer{device};

    std::set<std::string> RunAll() {
        device.prepared.clear();
        while (eng::Prewarm::RunOne(renderer)) {
        }
        std::set<std::string> out;
        for (const eng::DrawCmd& c : device.prepared)
            if (c.sprite) out.insert(c.sprite->path());
        return out;
    }
};

TEST_F(LevelPrewarmTest, PreparesTheWindowsOfALevelAndTheChosenOfferWithoutOpeningThem) {
    eng::Prewarm::Clear();
    Play(SmallLevel());
    eng::Node* keeper = Hud().windowsKeeper.get();
    ASSERT_NE(keeper, nullptr);
    const size_t windows = keeper->ChildCount();
    const std::set<std::string> level = RunAll();
    // The win window's star, the banner's rays, the lose window's hero; not the pause window's
    // slider (that window opens fast enough cold).
    for (const char* p : {"Img/result/star_empty", "Img/result/rays", "Img/game/hero_cry"})
        EXPECT_TRUE(level.count(p)) << p;
    EXPECT_FALSE(level.count("Img/ui/slider_knob"));
    EXPECT_EQ(keeper->ChildCount(), windows);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);

    LevelPrewarm::Offer("Bubble_LB3");
    const std::set<std::string> offer = RunAll();
    EXPECT_TRUE(offer.count("Img/sale_ad/Bubble_LB3"));
    EXPECT_FALSE(offer.count("Img/sale_ad/Bubble_LB1")) << "the template's own poster is not the offer's";

    LevelPrewarm::Offer("NoSuchOffer");
    EXPECT_EQ(eng::Prewarm::Pending(), 0u);
}

TEST_F(LevelPrewarmTest, ATutorialLevelPreparesItsLargeGuidePanelWithTheTutorialsPicture) {
    eng::Prewarm::Clear();
    Play(SmallLevel(), 11);  // its tutorial's second step shows picture 2 in the large panel
    const std::set<std::string> level = RunAll();
    EXPECT_TRUE(level.count("Img/guide/tut_2"));
    EXPECT_FALSE(level.count("Img/guide/tut_0")) << "the panel's own picture is not the tutorial's";
}

}  // namespace
}  // namespace hexpop::test
