#include <gtest/gtest.h>

#include <string>

#include "engine/core/Canvas.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/GGqiandaoUI.h"
#include "game/features/Qiandao7Panel.h"
#include "game/features/RewardBtnUI.h"
#include "game/features/SignInMapButtons.h"
#include "game/ui/RewardDisplay.h"
#include "game/ui/ScreenToast.h"
#include "game/ui/UI.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

// The daily sign-in from the game's own boot: the map's automatic opening, its dots and buttons,
// on days set on the wall clock.
class SignInScenario : public GameFromBoot {
protected:
    static void Set(const std::string& key, int v) { DataManager::Instance().SaveUserDate(key, v); }
    static int I(const std::string& key) { return DataManager::Instance().GetUserDataI(key); }
    // The boot and the map's opening, leaving up what opened there.
    void Boot() {
        world_->LoadScene(GameScenes::kFirstScene);
        ASSERT_TRUE(RunUntil([] { return MapShown(); }, 6)) << InitGame::Logstrwww;
        Seconds(1);
    }
    bool Shown(const std::string& path) {
        eng::Node* n = world_->Find(path);
        return n && n->activeInHierarchy();
    }
    void TapPart(eng::Node* root, const std::string& path) {
        eng::Node* n = root ? root->Find(path) : nullptr;
        ASSERT_NE(n, nullptr) << path;
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()));
    }
    // Closes the reward display; the pairs it showed.
    RewardList TakeRewards() {
        RewardDisplay* d = RewardDisplay::Current();
        if (!d) return {};
        RewardList r = d->shown();
        d->Close();
        Seconds(0.6);
        return r;
    }
};

// Level 11 passed: the map's opening ends with the 7-day sign-in; its claim pays day 1, the map's
// dots go, and the panel leads on to level 12's window.
TEST_F(SignInScenario, TheSevenDaySignInOpensByItselfOnceADayAfterLevelEleven) {
    clock_->SetLocal(2026, 3, 1, 10);
    Set("DB_iNowPassLevelID", 11);
    Boot();
    ASSERT_EQ(TopPanel(), UIPanelType::Qiandao7Panel);
    EXPECT_TRUE(Shown("Canvas/rightdown/qiandao/hongdian"));
    EXPECT_TRUE(Shown("Canvas/rightdown/rightdownBtn/mapQianDaoHongdian"));
    TapPart(Qiandao7Panel::panel->node(), "bg/btnClaim");
    EXPECT_EQ(TakeRewards().size(), 3u);
    EXPECT_EQ(I("DB_iqiandao7Count"), 2);
    EXPECT_FALSE(Shown("Canvas/rightdown/qiandao/hongdian"));
    EXPECT_FALSE(Shown("Canvas/rightdown/rightdownBtn/mapQianDaoHongdian"));
    ASSERT_TRUE(RunUntil([] { return !Qiandao7Panel::panel; }, 4)) << "the panel closes after its claim";
    ASSERT_TRUE(RunUntil([&] { return TopPanel() == UIPanelType::Play; }, 2)) << "level 12's window follows";
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, 12);
}

// Below level 11 the sign-in waits; its map button opens it. Its last day claimed, the button
// leaves the map.
TEST_F(SignInScenario, TheMapButtonOpensTheSignInAndGoesAfterTheLastDay) {
    clock_->SetLocal(2026, 3, 1, 10);
    Set("DB_iNowPassLevelID", 3);
    Set("DB_iqiandao7Count", 7);
    BootToMap();
    EXPECT_NE(TopPanel(), UIPanelType::Qiandao7Panel);
    Tap("Canvas/rightdown/rightdownBtn");
    Tap("Canvas/rightdown/qiandao");
    ASSERT_EQ(TopPanel(), UIPanelType::Qiandao7Panel);
    TapPart(Qiandao7Panel::panel->node(), "bg/btnClaim");
    EXPECT_EQ(TakeRewards().size(), 3u);
    EXPECT_EQ(I("DB_iqiandao7Count"), 8);
    EXPECT_FALSE(Shown("Canvas/rightdown/qiandao")) << "the program is over";
}

// The heads-up sign-in buttons: the chooser and the weekly window open after the button's
// animation; the 7-day gift needs the network and says so offline.
TEST_F(SignInScenario, TheHeadsUpButtonsOpenTheirWindows) {
    clock_->SetLocal(2026, 3, 1, 10);
    Set("DB_iNowPassLevelID", 3);
    DataManager::Instance().bGooglePay = true;
    BootToMap();
    ASSERT_TRUE(Shown("Canvas/WeeklySignBtn/Dian")) << "today's weekly day is open";
    Tap("Canvas/SigninBtn");
    ASSERT_NE(RewardBtnUI::action, nullptr);
    RewardBtnUI::action->CloseUI();
    Seconds(0.6);
    Tap("Canvas/WeeklySignBtn");
    ASSERT_NE(GGqiandaoUI::action, nullptr);
    GGqiandaoUI::action->CloseUI();
    Seconds(0.6);
    ASSERT_FALSE(Util::CheckOnline()) << "the boot had no host date";
    Tap("Canvas/Sign7Btn", 0.1);
    EXPECT_NE(TopPanel(), UIPanelType::SignReward7UI);
    ASSERT_NE(ScreenToast::Current(), nullptr);
    EXPECT_EQ(ScreenToast::Current()->text(), "Signing in needs the network. Please try again later.");
}

}  // namespace
}  // namespace hexpop::test
