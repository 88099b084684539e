#include "game/ui/WindowFollowUps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/LevelManager.h"
#include "game/map/MapUI.h"
#include "game/ui/BasePanel.h"
#include "game/ui/BaseUI.h"
#include "game/ui/MapHooks.h"
#include "game/ui/WindowHooks.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

class PlainPanel : public BasePanel {};

// Every window and panel of the catalogue is a bare screen here, so each rule can be followed
// through the real window manager and panel stack; the map's level window is counted.
class FollowUps : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UI::LoadTemplate = [](const std::string& path, eng::Node* parent) -> eng::Node* {
            eng::Node* n = eng::Node::Create(path.substr(path.rfind('/') + 1), parent);
            if (path.find("/Panel/") != std::string::npos) {
                n->AddComponent<PlainPanel>();
            } else {
                eng::Node::Create(BaseUI::kPanel, n);
                eng::Node::Create(BaseUI::kMask, n)->SetActive(false);
                n->AddComponent<BaseUI>();
            }
            return n;
        };
        WindowFollowUps::Install();
        MapHooks::OpenLevelWindow = [this] { ++levelWindows; };
        // The 7-day gift's edition (the domestic one without the English iOS switch), online:
        // the host has given today's date.
        InitGame::bEnios = false;
        InitGame::sNetTime = Util::GetNowTime_Day();
        InitGame::resultTime = 1;
    }
    DataManager& dm() { return DataManager::Instance(); }
    void CloseWindow(EnumUIType t) {
        ASSERT_TRUE(wm().IsOpen(t)) << EnumUITypeName(t);
        wm().GetUI(t)->CloseUI();
        Seconds(0.6);
    }
    void ClosePanel(UIPanelType t) {
        ASSERT_EQ(UI::Instance().GetTopPanelType(), t) << UIPanelTypeName(t);
        UI::Instance().ClosePanel(true, false);
        Seconds(0.3);
    }
    UIPanelType Top() { return UI::Instance().GetTopPanelType(); }

    int levelWindows = 0;
};

// One screen's follow-up leads to the next: the reward chooser asks for the 31-day board, which is
// followed by the 7-day gift, which the map opened instead of the level window.
TEST_F(FollowUps, EachClosingOpensWhatItsFeatureAskedForInTurn) {
    dm().Openplay1 = true;
    dm().NextOpenUI = EnumUIType::SignRewardUI;
    wm().OpenUI(EnumUIType::RewardBtnUI);
    CloseWindow(EnumUIType::RewardBtnUI);
    EXPECT_EQ(dm().NextOpenUI, EnumUIType::None);
    CloseWindow(EnumUIType::SignRewardUI);
    EXPECT_EQ(Top(), UIPanelType::SignReward7UI);
    EXPECT_EQ(levelWindows, 0);
    ClosePanel(UIPanelType::SignReward7UI);
    EXPECT_EQ(levelWindows, 1);
    EXPECT_FALSE(dm().Openplay1);
    EXPECT_EQ(wm().OpenCount(), 0);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
}

struct RuleCase {
    const char* name;
    std::function<void(DataManager&)> request;
    // What closes: a window, or else a panel.
    EnumUIType window;
    UIPanelType panel;
    // What follows: a window, a panel, or the level window.
    EnumUIType opensWindow;
    UIPanelType opensPanel;
    int levelWindows;
};

class Rules : public FollowUps, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(Rules, AClosingOpensWhatWasAskedForAndOnlyThat) {
    const RuleCase& c = GetParam();
    c.request(dm());
    if (c.window != EnumUIType::None) {
        wm().OpenUI(c.window);
        CloseWindow(c.window);
    } else {
        UI::Instance().OpenPanel(c.panel);
        ClosePanel(c.panel);
    }
    EXPECT_EQ(wm().OpenCount(), c.opensWindow == EnumUIType::None ? 0 : 1);
    if (c.opensWindow != EnumUIType::None) EXPECT_TRUE(wm().IsOpen(c.opensWindow));
    EXPECT_EQ(Top(), c.opensPanel);
    EXPECT_EQ(levelWindows, c.levelWindows);
    // Each request is used once.
    EXPECT_EQ(dm().NextOpenUI, EnumUIType::None);
    EXPECT_FALSE(dm().bcdkeyReward);
    EXPECT_EQ(dm().EBuyLiveSale, -1);
    EXPECT_FALSE(dm().Openplay1);
}

using E = EnumUIType;
using P = UIPanelType;
const auto kNothing = [](DataManager&) {};

INSTANTIATE_TEST_SUITE_P(
    Closings, Rules,
    ::testing::Values(
        RuleCase{"ChooserOpensItsChoice", [](DataManager& d) { d.NextOpenUI = E::DayTaskUI; }, E::RewardBtnUI,
                 P::NONE, E::DayTaskUI, P::NONE, 0},
        RuleCase{"ChooserWithoutAChoice", kNothing, E::RewardBtnUI, P::NONE, E::None, P::NONE, 0},
        RuleCase{"RedeemedCodeOpensItsReward", [](DataManager& d) { d.bcdkeyReward = true; }, E::cdkeyUI,
                 P::NONE, E::cdKeyRewardUI, P::NONE, 0},
        RuleCase{"BoardOpensTheGiftDueToday", kNothing, E::SignRewardUI, P::NONE, E::None, P::SignReward7UI,
                 0},
        RuleCase{"GiftClaimedToday",
                 [](DataManager& d) { d.SaveUserDate("DB_SignOK7" + Util::GetNowTime_Day(), 1); },
                 E::SignRewardUI, P::NONE, E::None, P::NONE, 0},
        RuleCase{"GiftFinished", [](DataManager& d) { d.SaveUserDate("DB_Sign7State", 1); }, E::SignRewardUI,
                 P::NONE, E::None, P::NONE, 0},
        RuleCase{"GiftOffline", [](DataManager&) { InitGame::resultTime = 0; }, E::SignRewardUI, P::NONE,
                 E::None, P::NONE, 0},
        RuleCase{"GiftHidden", [](DataManager&) { InitGame::bHideSign7Task = true; }, E::SignRewardUI,
                 P::NONE, E::None, P::NONE, 0},
        RuleCase{"NoGiftInTheEnglishIosEdition", [](DataManager&) { InitGame::bEnios = true; },
                 E::SignRewardUI, P::NONE, E::None, P::NONE, 0},
        RuleCase{"LivesOfferThenTheLevelWindow",
                 [](DataManager& d) { d.EBuyLiveSale = static_cast<int>(E::PlayUI); }, E::None,
                 P::BuyLivesChinaUI, E::None, P::NONE, 1},
        RuleCase{"LivesOfferThenTheWindowItKept",
                 [](DataManager& d) { d.EBuyLiveSale = static_cast<int>(E::DayTaskUI); }, E::None,
                 P::BuyLivesChinaUI, E::DayTaskUI, P::NONE, 0},
        RuleCase{"LivesPanelAlone", kNothing, E::None, P::BuyLivesChinaUI, E::None, P::NONE, 0},
        RuleCase{"GiftThenTheLevelWindow", [](DataManager& d) { d.Openplay1 = true; }, E::None,
                 P::SignReward7UI, E::None, P::NONE, 1},
        RuleCase{"GiftFromItsButton", kNothing, E::None, P::SignReward7UI, E::None, P::NONE, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The rules of the window manager itself come first: a pending lives sale opens its window and
// the chooser's choice is left for its own closing.
TEST_F(FollowUps, TheWindowManagersOwnRulesComeFirst) {
    dm().NextOpenUI = E::DayTaskUI;
    dm().bBuyLiveSale = true;
    dm().EBuyLiveSale = static_cast<int>(E::BuyLivesUI);
    wm().OpenUI(E::RewardBtnUI);
    CloseWindow(E::RewardBtnUI);
    EXPECT_TRUE(wm().IsOpen(E::BuyLivesUI));
    EXPECT_FALSE(wm().IsOpen(E::DayTaskUI));
    EXPECT_EQ(dm().NextOpenUI, E::DayTaskUI);
}

TEST_F(FollowUps, WithoutAMapTheLevelWindowIsThePreLevelPanel) {
    MapHooks::OpenLevelWindow = nullptr;
    dm().EBuyLiveSale = static_cast<int>(E::PlayUI);
    UI::Instance().OpenPanel(P::BuyLivesChinaUI);
    ClosePanel(P::BuyLivesChinaUI);
    EXPECT_EQ(Top(), P::Play);
}

// On the level list of the game's own scenes: the lives offer made instead of a level window is
// followed by that level's window once the lives panel closes, in each edition's form.
class LivesOfferOnTheList : public UiFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(LivesOfferOnTheList, TheLevelWindowFollowsTheLivesPanel) {
    UseGameScenes();
    InitGame::bChinaVersion = GetParam();
    world_->LoadScene("MapScene");
    Frames(2);
    ASSERT_NE(MapUI::instance, nullptr);
    LevelManager::Instance().iNowSelectLevelIndex = 1;
    DataManager::Instance().EBuyLiveSale = static_cast<int>(EnumUIType::PlayUI);
    UI::Instance().OpenPanel(UIPanelType::BuyLivesChinaUI);
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::BuyLivesChinaUI);
    UI::Instance().ClosePanel(true, false);
    Seconds(0.5);
    if (GetParam()) {
        EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::Play);
    } else {
        EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
        EXPECT_NE(world_->Find("Canvas/windowsKeeper/PlayCanvas"), nullptr) << "the list's pre-level window";
    }
    EXPECT_EQ(DataManager::Instance().EBuyLiveSale, -1);
}

INSTANTIATE_TEST_SUITE_P(Editions, LivesOfferOnTheList, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "domestic" : "other"; });

}  // namespace
}  // namespace hexpop::test
