// A level has the pictures of the windows it may open prepared while it starts, and the poster of
// the offer its win panel chose before that panel has slid out.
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
    // The result rays (win window, banner), the pause window's slider, the lose panel's video icon.
    for (const char* p : {"Img/result/rays", "Img/ui/slider_knob", "Img/result/icon_video"})
        EXPECT_TRUE(level.count(p)) << p;
    EXPECT_EQ(keeper->ChildCount(), windows);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);

    LevelPrewarm::Offer("Bubble_LB3");
    const std::set<std::string> offer = RunAll();
    EXPECT_TRUE(offer.count("Img/sale_ad/Bubble_LB3"));
    EXPECT_FALSE(offer.count("Img/sale_ad/Bubble_LB1")) << "the template's own poster is not the offer's";

    LevelPrewarm::Offer("NoSuchOffer");
    EXPECT_EQ(eng::Prewarm::Pending(), 0u);
}

}  // namespace
}  // namespace hexpop::test
