#include <gtest/gtest.h>

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Graphic.h"
#include "game/board/BubbleSpawner.h"
#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopView.h"
#include "game/platform/HostInbox.h"
#include "game/play/LosePanel.h"
#include "game/play/LoseWindow.h"
#include "game/play/NowBuyBubbleUIPanel.h"
#include "game/play/PassLevel.h"
#include "game/play/PlayState.h"
#include "game/play/ResultScreens.h"
#include "game/ui/UIManager.h"
#include "scenario/ResultHarness.h"

namespace hexpop::test {
namespace {

constexpr int kLevel = 5;

class LoseResults : public ResultHarness {
protected:
    // Plays the level and spends its three shots: the offer opens.
    void RunOutOfShots(std::vector<eng::PrefEntry> profile = {}, bool host = false) {
        profile.push_back({"168DB_LoveCount", int32_t{3}});
        Enter(kLevel, FewShotLevel(), std::move(profile), host);
        for (const char* shot : {"shoot 90 A", "shoot 60 A", "shoot 120 A"}) Shoot(shot);
        ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::NowBuyBubbleUI); }, 3))
            << "no out-of-shots offer";
        Seconds(0.4);
        ASSERT_TRUE(PlayState::Lost());
    }
    eng::Node* Offer(const char* part) {
        return PanelPart(UIPanelType::NowBuyBubbleUI, std::string("bg/") + part);
    }
    static int Losses() { return Stored("UserLevelGamelose" + std::to_string(kLevel)); }
    // The level goes on with kShots new shots and no lose screen follows.
    void ExpectContinued() {
        EXPECT_EQ(Level().iBubbleCount, NowBuyBubbleUIPanel::kShots);
        EXPECT_FALSE(PlayState::Lost());
        Seconds(1.5);
        EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "no fail banner";
        EXPECT_TRUE(BubbleSpawner::Instance->ready_1) << "the queue is dealt afresh";
        EXPECT_EQ(Losses(), 0);
    }
};

// Give up: the fail banner for 1 s, then the lose panel, which counts the loss once; its restart
// shows after 1 s and asks the map for the pre-level panel.
TEST_F(LoseResults, GivingUpLeadsThroughTheFailBannerToTheLosePanel) {
    RunOutOfShots();
    Tap(Offer("btnGiveUp"));
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::TipFail); }, 1));
    Frames(2);
    EXPECT_EQ(PassLevel::action->sMood, "cry");
    Seconds(0.8);
    EXPECT_TRUE(TopIs(UIPanelType::TipFail)) << "the banner stays 1 s";
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::Lose); }, 0.5));
    Frames(2);
    EXPECT_EQ(Losses(), 1);
    LosePanel* panel = LosePanel::panel;
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->restartShown());
    ResultScreens::Current()->CountLoss();
    Seconds(1.1);
    EXPECT_EQ(Losses(), 1) << "a loss counts once";
    EXPECT_TRUE(panel->restartShown());
    Tap(PanelPart(UIPanelType::Lose, "bg/btnRestart"));
    EXPECT_TRUE(DataManager::Instance().bopenMaxGuide);
    Seconds(0.5);
    EXPECT_TRUE(WentHome());
}

TEST_F(LoseResults, DiamondsBuyFiveShots) {
    RunOutOfShots({{"168DB_GOLD", int32_t{100}}});
    Tap(Offer("btnBuy"));
    EXPECT_EQ(Stored("DB_GOLD"), 100 - 30);
    EXPECT_EQ(GameUI::instance->buyBuShuCount, 1);
    ExpectContinued();
}

TEST_F(LoseResults, TooFewDiamondsAskForTheShopAndGiveNothing) {
    RunOutOfShots({{"168DB_GOLD", int32_t{29}}});
    Tap(Offer("btnBuy"));
    Seconds(0.3);
    ASSERT_TRUE(TopIs(UIPanelType::ChinaShop));
    EXPECT_EQ(ChinaShopPanel::panel->view()->clickIndex, ChinaShopView::kDiamonds);
    EXPECT_EQ(Stored("DB_GOLD"), 29);
    EXPECT_EQ(Level().iBubbleCount, 0);
    EXPECT_TRUE(UI::Instance().IsPanelOpen(UIPanelType::NowBuyBubbleUI)) << "the level stays where it was";
    // Declining afterwards still leads to the lose screens.
    while (UI::Instance().GetPanelCount() > 0 && !TopIs(UIPanelType::NowBuyBubbleUI))
        UI::Instance().ClosePanel();
    Tap(Offer("btnClose"));
    EXPECT_TRUE(RunUntil([] { return TopIs(UIPanelType::TipFail); }, 1));
}

// A video continues once per attempt: the next time the shots run out it is not offered.
TEST_F(LoseResults, AVideoGivesFiveShotsOncePerAttempt) {
    RunOutOfShots({}, true);
    EXPECT_TRUE(Offer("btnVideo")->GetComponent<eng::Button>()->interactable());
    Tap(Offer("btnVideo"));
    ASSERT_TRUE(RunUntil([] { return Level().iBubbleCount > 0; }, 1)) << "the host's report gave no shots";
    EXPECT_FALSE(GameUI::instance->adbuy);
    ExpectContinued();
    Level().iBubbleCount = 0;
    GameUI::instance->showWindow("LoseWindow");
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::NowBuyBubbleUI); }, 1));
    Seconds(0.4);
    EXPECT_FALSE(Offer("btnVideo")->GetComponent<eng::Button>()->interactable());
    EXPECT_LT(Offer("btnVideo/Text")->GetComponent<eng::Graphic>()->tint().a, 1)
        << "the button's word is greyed with its face";
}

TEST_F(LoseResults, AVideoRewardThatArrivesWhileTheOfferClosesOpensNoFailBanner) {
    RunOutOfShots();
    Tap(Offer("btnGiveUp"));
    HostInbox::Instance().Post({"NowBuyBubbleUIPanel.AdReward", {}, 0, "test"});
    ExpectContinued();
}

// The HUD's buy-more-shots button opens the same offer; closing it with shots left changes nothing.
TEST_F(LoseResults, TheHudButtonOpensTheOfferAndClosingItWithShotsLeftOpensNothing) {
    Enter(kLevel, FewShotLevel(11), {{"168DB_LoveCount", int32_t{3}}});
    Shoot("shoot 90 A");
    ASSERT_EQ(Level().iBubbleCount, 10);
    ASSERT_TRUE(GameUI::instance->_BuyBubbleBtnObj) << "the buy-more-shots button at 10 shots";
    Seconds(3);
    Tap(GameUI::instance->_BuyBubbleBtnObj.get());
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::NowBuyBubbleUI); }, 1));
    Seconds(0.4);
    Tap(Offer("btnClose"));
    Seconds(1.5);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_EQ(Level().iBubbleCount, 10);
    EXPECT_EQ(Losses(), 0);
}

// The other editions: the lose window after the offer; it counts the loss once, and its restart
// without a life opens the lives offer and keeps the window for when that closes.
TEST_F(LoseResults, OtherEditionsShowTheLoseWindow) {
    InitGame::bChinaVersion = false;
    RunOutOfShots();
    Tap(Offer("btnGiveUp"));
    ASSERT_TRUE(RunUntil([] { return Window("LoseCanvas") != nullptr; }, 1));
    auto* window = Window("LoseCanvas")->GetComponent<LoseWindow>();
    ASSERT_TRUE(RunUntil([window] { return window->ready(); }, 2));
    EXPECT_EQ(Losses(), 1);
    EXPECT_FALSE(UI::Instance().IsPanelOpen(UIPanelType::TipFail));

    DataManager::Instance().SaveUserDate("DB_LoveCount", 0);
    DataManager::Instance().SaveUserDate("DB_FullLoveTime", static_cast<int>(kNow + 5 * 1800));
    Tap(Window("LoseCanvas")->Find("popup/footer/RestartBtn"));
    Seconds(1);
    EXPECT_FALSE(window->Restart) << "no life: no restart";
    EXPECT_NE(DataManager::Instance().ChangeSceneType, EnumSceneType::GameScene);
    EXPECT_FALSE(Window("LoseCanvas")->FindChild("popup")->activeSelf()) << "the window steps aside";
    // The edition's buy-lives window.
    ASSERT_TRUE(UIManager::Instance().IsOpen(EnumUIType::BuyLivesUI));
    Tap(UIManager::Instance().GetUIObject(EnumUIType::BuyLivesUI)->Find("Panel/bg/btnClose"));
    ASSERT_TRUE(RunUntil([] { return Window("LoseCanvas")->FindChild("popup")->activeSelf(); }, 2));
    Seconds(0.3);  // the lives window closes
    Tap(Window("LoseCanvas")->Find("popup/footer/HomeBtn"));
    EXPECT_TRUE(window->Home);
    Seconds(0.5);
    EXPECT_TRUE(WentHome());
    EXPECT_EQ(Losses(), 1);
}

}  // namespace
}  // namespace hexpop::test
