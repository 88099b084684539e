#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/core/Util.h"
#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopView.h"
#include "game/features/LotteryUIPanel.h"
#include "game/features/LotteryWheel.h"
#include "game/features/ZhuanpanPrice.h"
#include "game/features/zhuanpan.h"
#include "game/platform/HostUpdater.h"
#include "game/profile/PayManager.h"
#include "game/ui/BackKey.h"
#include "game/ui/RewardDisplay.h"
#include "unit/game/features/MapScreenFixture.h"

namespace hexpop::test {
namespace {

using W = LotteryWheel;

// The wheel panel on the map scene, opened as the map's icon opens it, driven by taps, with the
// desktop host online (it reports the server date) on a fake clock.
class LotteryPanel : public MapScreenFixture {
protected:
    // The three turns and a frame.
    static constexpr double kSpinSeconds = 2.5 + 1.2 + 0.8 + 0.1;

    LotteryUIPanel* Panel() { return LotteryUIPanel::panel; }
    eng::Node* Part(const std::string& path) {
        eng::Node* n = Panel() ? Panel()->node()->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    void Open() {
        zhuanpan::OpenWheel();
        Seconds(0.6);
        ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::LotteryUI);
        ASSERT_NE(Panel(), nullptr);
    }
};

// A spin pays and credits at the tap; the panel stays while the wheel turns (close button and
// back key alike), and when the wheel stops the won segment is under the pointer, marked, and
// its prize is on the reward display.
TEST_F(LotteryPanel, ASpinPaysAtTheTapAndShowsThePrizeWhenTheWheelStops) {
    Online();
    Set("DB_GB", 1000);
    Open();
    const int price = ZhuanpanPrice::Read(0).money;
    TapNode(Part("bg/wheel/S_Button"), 0);
    ASSERT_TRUE(Panel()->bruning);
    const int segment = Panel()->Resutl;
    ASSERT_GE(segment, 0);
    EXPECT_EQ(W::ClickCount(), 1) << "stored at the tap";
    EXPECT_EQ(W::Won(), std::vector<int>{segment});
    const int wonGold = Panel()->iRewardID == 2 ? Panel()->iRewardInumber : 0;
    EXPECT_EQ(Stored("DB_GB"), 1000 - price + wonGold) << "paid and credited at the tap";

    TapNode(Part("bg/btnClose"));
    EXPECT_EQ(BackKey::Press(BackKey::Scene::Map), BackKey::Result::Ignored);
    Seconds(0.3);
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::LotteryUI) << "no closing while the wheel turns";
    EXPECT_EQ(RewardDisplay::Current(), nullptr) << "the prize shows when the wheel stops";

    Seconds(kSpinSeconds);
    EXPECT_FALSE(Panel()->bruning);
    RewardDisplay* shown = RewardDisplay::Current();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->shown(), (RewardList{{Panel()->iRewardID, Panel()->iRewardInumber}}));
    EXPECT_EQ(Stored("DB_GB"), 1000 - price + wonGold) << "shown, not credited again";
    const float turned = Panel()->Wheel()->localRotation();
    const float expected = -45.0f * (8 - segment) - 1;
    EXPECT_NEAR(std::fmod(turned - expected, 360.0f), 0.0f, 0.01f) << turned;
    const std::string mark = "/b" + std::to_string(segment + 1);
    EXPECT_TRUE(Part("bg/wheel/disc/seg" + std::to_string(segment + 1) + mark)->activeSelf());
}

// Without a network date the panel closes as soon as it opens, and the map icon removes itself.
TEST_F(LotteryPanel, OfflineThePanelClosesAndTheIconGoes) {
    ASSERT_FALSE(Util::CheckOnline());
    eng::Node* icon = eng::Instantiate(zhuanpan::kTemplate, UI::Instance().CanvasTransform());
    ASSERT_NE(icon, nullptr);
    eng::Ref<eng::Node> ref(icon);
    zhuanpan::OpenWheel();
    Seconds(0.8);
    EXPECT_FALSE(UI::Instance().IsPanelOpen(UIPanelType::LotteryUI));
    EXPECT_FALSE(ref) << "the icon is gone";
}

// Too few diamonds for the tier opens the shop on its diamonds; closing it comes back to the
// wheel. Nothing is paid or counted.
TEST_F(LotteryPanel, TooFewDiamondsLeadToTheShopAndBack) {
    Online();
    Set(W::CountKey(), 2);
    Set("DB_GOLD", ZhuanpanPrice::Read(2).money - 1);
    Open();
    TapNode(Part("bg/wheel/S_Button"), 0.6);
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::ChinaShop);
    ASSERT_NE(ChinaShopPanel::panel, nullptr);
    EXPECT_EQ(ChinaShopPanel::panel->view()->clickIndex, ChinaShopView::kDiamonds);
    EXPECT_EQ(W::ClickCount(), 2);
    TapNode(ChinaShopPanel::panel->node()->Find("bg/btnClose"), 0.8);
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::LotteryUI);
    EXPECT_FALSE(Panel()->bruning);
}

// The icon glows while there are tokens (Google Play edition) and a tap on it opens the wheel.
TEST_F(LotteryPanel, TheMapIconGlowsWithTokensAndOpensTheWheel) {
    Online();
    eng::Node* icon = eng::Instantiate(zhuanpan::kTemplate, UI::Instance().CanvasTransform());
    ASSERT_NE(icon, nullptr);
    Frames(2);
    EXPECT_FALSE(icon->Find(zhuanpan::kGlow)->activeSelf());
    PayManager::Addlvye(2);
    EXPECT_TRUE(icon->Find(zhuanpan::kGlow)->activeSelf()) << "refreshed by the token credit";
    TapNode(icon, 0.6);
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::LotteryUI);
    EXPECT_EQ(Part("bg/tokens/Count")->GetComponent<eng::Text>()->text(), "x2");
}

}  // namespace
}  // namespace hexpop::test
