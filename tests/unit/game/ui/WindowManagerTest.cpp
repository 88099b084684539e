/*
 * Drives the real window manager with stub windows, so opening, stacking, return and closing rules
 * can be checked without real templates. The fixture swaps UI::LoadTemplate for a loader that
 * builds small nodes in memory. Each test then calls OpenUI or CloseUI, lets time pass with Frames
 * or Seconds, and reads back the open windows, the DataManager flags and the UIManager::oldUI
 * return slots. Much of that state is static and outlives a single test, so a hook or flag set
 * here has to be put back before the next test runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/ui/BaseUI.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/WindowHooks.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// Counts the calls of the load and update hooks, so a test can tell that loading ran once and that
// updates kept coming.
class RecordingWindow : public BaseUI {
public:
    int loads = 0, updates = 0;
    void OnLoadData() override { ++loads; }
    void OnUpdate(float) override { ++updates; }
};

class WindowManager : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        InitGame::bChinaVersion = false;
        UI::LoadTemplate = [this](const std::string& path, eng::Node* parent) -> eng::Node* {
            // The match is on a substring, so every path that contains ShopUI fails to load, not
            // just the one window.
            if (path.find("ShopUI") != std::string::npos) throw eng::ResourceError("no template " + path);
            eng::Node* n = eng::Node::Create(path.substr(path.rfind('/') + 1), parent);
            eng::Node::Create(BaseUI::kPanel, n);
            eng::Node::Create(BaseUI::kMask, n)->SetActive(false);
            // TestUITwo gets no BaseUI component, which gives the tests a window that can only be
            // closed by its type.
            if (path.find("TestUITwo") == std::string::npos) n->AddComponent<RecordingWindow>();
            return n;
        };
    }
    void TearDown() override {
        InitGame::bChinaVersion = true;
        // Rules pushed by a test capture its local variables by reference, so they must be gone
        // before a later test closes a window.
        WindowHooks::FollowUps.clear();
        UiFixture::TearDown();
    }
    DataManager& dm() { return DataManager::Instance(); }
};

TEST_F(WindowManager, WindowLoadsThenIsReadyAndAnimatesIn) {
    wm().OpenUI(EnumUIType::SettingUI);
    ASSERT_TRUE(wm().IsOpen(EnumUIType::SettingUI));
    EXPECT_TRUE(dm().bUiIsOpen);
    // The cast holds because the fixture's loader attaches a RecordingWindow to this template.
    auto* w = static_cast<RecordingWindow*>(wm().GetUI(EnumUIType::SettingUI));
    EXPECT_EQ(w->state(), EnumObjectState::Loading);
    EXPECT_EQ(w->node()->parent(), canvas_);
    // Loading is finished by a frame, not by OpenUI itself: the window is Loading before this step
    // and Ready after it.
    Frames(1);
    EXPECT_EQ(w->state(), EnumObjectState::Ready);
    EXPECT_EQ(w->loads, 1);
    eng::Node* panel = w->node()->FindChild(BaseUI::kPanel);
    EXPECT_TRUE(w->node()->FindChild(BaseUI::kMask)->activeSelf());
    EXPECT_GT(panel->localPosition().y, 1000);
    Frames(11);  // 0.2 s of the drop
    // The drop overshoots: the panel falls from above 1000 to 50 below its resting place, then
    // rises to 0 within the next 0.15 s.
    EXPECT_NEAR(panel->localPosition().y, -50, 0.01);
    Seconds(0.15);
    EXPECT_FLOAT_EQ(panel->localPosition().y, 0);
    EXPECT_GT(w->updates, 10);
}

struct GuardCase {
    const char* name;
    EnumUIType type;
    bool opens;
};

class StackingGuard : public WindowManager, public ::testing::WithParamInterface<GuardCase> {};

// Runs each case twice, because an open window and an open settings drawer are separate reasons to
// refuse a new window, and the same types must pass both.
TEST_P(StackingGuard, OnlyFiveWindowsOpenOverAnother) {
    for (bool drawer : {false, true}) {
        SCOPED_TRACE(drawer ? "settings drawer open" : "a window open");
        wm().CloseUIAll();
        // Cleared by hand so that in the second round the drawer flag is the only thing that can
        // block the opening.
        dm().bUiIsOpen = false;
        if (drawer) {
            SettingPanelUI::bSettingPanelUIOpen = true;
        } else {
            wm().OpenUI(EnumUIType::SettingUI);
        }
        wm().OpenUI(GetParam().type);
        EXPECT_EQ(wm().IsOpen(GetParam().type), GetParam().opens);
        // The drawer flag is static, so leaving it set would block openings in later tests.
        SettingPanelUI::bSettingPanelUIOpen = false;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, StackingGuard,
                         ::testing::Values(GuardCase{"WinUI", EnumUIType::WinUI, false},
                                           GuardCase{"PlayUI", EnumUIType::PlayUI, false},
                                           GuardCase{"MapRewardUI", EnumUIType::MapRewardUI, true},
                                           GuardCase{"BuyDaojuUI", EnumUIType::BuyDaojuUI, true},
                                           GuardCase{"cdkeyUI", EnumUIType::cdkeyUI, true},
                                           GuardCase{"LanguageUI", EnumUIType::LanguageUI, true},
                                           GuardCase{"aboutChinaUI", EnumUIType::aboutChinaUI, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// MapRewardUI is used because it may open over another window, so only the walking marker can be
// what refuses it. The refusal must also leave bUiIsOpen false, or later openings would be blocked
// by a window that does not exist.
TEST_F(WindowManager, NothingOpensWhileTheMapMarkerWalks) {
    dm().bGrilMoveing = true;
    wm().OpenUI(EnumUIType::MapRewardUI);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::MapRewardUI));
    EXPECT_FALSE(dm().bUiIsOpen);
}

TEST_F(WindowManager, ReturnSlotReopensTheRememberedWindow) {
    wm().OpenUI(EnumUIType::BuyLivesUI);
    wm().OpenUI({EnumUIType::BuyGoldUI, EnumUIType::BuyLivesUI});
    EXPECT_TRUE(wm().IsOpen(EnumUIType::BuyGoldUI));
    EXPECT_EQ(UIManager::oldUI[0], EnumUIType::BuyLivesUI);
    // The lives window closed itself to make room; closing the shop brings it back.
    wm().CloseUI(EnumUIType::BuyLivesUI);
    EXPECT_EQ(UIManager::oldUI[0], EnumUIType::BuyLivesUI);  // closing the remembered type keeps it
    // Closing a type other than the remembered one uses up the slot: BuyLivesUI opens again and
    // slot 0 goes back to None.
    wm().CloseUI(EnumUIType::BuyGoldUI);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::BuyGoldUI));
    EXPECT_TRUE(wm().IsOpen(EnumUIType::BuyLivesUI));
    EXPECT_EQ(UIManager::oldUI[0], EnumUIType::None);
}

// One close uses one slot, from the highest down: with slots 0 and 3 filled, slot 3 is reopened
// and slot 0 stays for a later close. SettingUI is never opened in this test, so the rule runs
// even when the closed type has no window.
TEST_F(WindowManager, ReturnRuleTakesTheHighestSlotAndSkipsLoadingByOut) {
    UIManager::oldUI[0] = EnumUIType::BuyLivesUI;
    UIManager::oldUI[3] = EnumUIType::MapRewardUI;
    wm().CloseUI(EnumUIType::LoadingbyOut);
    EXPECT_EQ(UIManager::oldUI[3], EnumUIType::MapRewardUI);
    wm().CloseUI(EnumUIType::SettingUI);
    EXPECT_TRUE(wm().IsOpen(EnumUIType::MapRewardUI));
    EXPECT_EQ(UIManager::oldUI[3], EnumUIType::None);
    EXPECT_EQ(UIManager::oldUI[0], EnumUIType::BuyLivesUI);
}

TEST_F(WindowManager, DomesticEditionTurnsTheGoldShopIntoTheDiamondShop) {
    InitGame::bChinaVersion = true;
    // The fixture's loader throws for paths containing ShopUI, so this test installs one that
    // accepts every path.
    UI::LoadTemplate = [](const std::string& path, eng::Node* parent) {
        return eng::Node::Create(path.substr(path.rfind('/') + 1), parent);
    };
    // The vector is spelled out because braces around a single type would select the overload that
    // takes one window.
    wm().OpenUI(std::vector<EnumUIType>{EnumUIType::BuyGoldUI});
    EXPECT_TRUE(wm().IsOpen(EnumUIType::ChinaShopUI));
    EXPECT_FALSE(wm().IsOpen(EnumUIType::BuyGoldUI));
}

// A failed load must be logged with the type and its path, and must leave bUiIsOpen false. The
// second opening proves this: SettingUI is refused whenever another window holds that flag.
TEST_F(WindowManager, MissingTemplateLeavesNoWindowAndNoShutGate) {
    eng::Log::Capture log;
    wm().OpenUI(EnumUIType::ShopUI);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::ShopUI));
    EXPECT_TRUE(log.Contains("ShopUI (Prefabs/UI/Shop/ShopUI)"));
    EXPECT_FALSE(dm().bUiIsOpen);
    wm().OpenUI(EnumUIType::SettingUI);
    EXPECT_TRUE(wm().IsOpen(EnumUIType::SettingUI));
}

TEST_F(WindowManager, GetUIObjectOfAClosedWindowNamesIt) {
    // Caught by hand instead of with EXPECT_THROW, since the message has to name the window.
    try {
        wm().GetUIObject(EnumUIType::LoseUI);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "dicOpenUIs TryGetValue Failure! _uiType :LoseUI");
    }
}

TEST_F(WindowManager, WindowWithoutAComponentIsDestroyedByType) {
    wm().OpenUI(EnumUIType::TestTwo);
    // The Ref turns false once its node is destroyed, so it can be tested after the close where a
    // plain pointer would dangle.
    eng::Ref<eng::Node> obj = wm().GetUIObject(EnumUIType::TestTwo);
    wm().CloseUI(EnumUIType::TestTwo);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::TestTwo));
    Frames(1);
    EXPECT_FALSE(obj);
}

TEST_F(WindowManager, ClosingFromInsideWaitsForTheCloseThenReleases) {
    wm().OpenUI(EnumUIType::SettingUI);
    Frames(30);
    BaseUI* w = wm().GetUI(EnumUIType::SettingUI);
    eng::Ref<eng::Node> obj = w->node();
    std::vector<EnumObjectState> seen;
    // Records each state change, so a second CloseUI that restarted the close would show up as
    // another Closing entry.
    w->StateChanged.push_back([&](BaseUI*, EnumObjectState s, EnumObjectState) { seen.push_back(s); });
    w->CloseUI();
    w->CloseUI();  // a second tap changes nothing
    // The two waits bracket the closing delay: still open after 0.45 s, gone by 0.55 s. Until then
    // the window also keeps bUiIsOpen set.
    Seconds(0.45);
    EXPECT_TRUE(wm().IsOpen(EnumUIType::SettingUI));
    EXPECT_TRUE(dm().bUiIsOpen);
    Seconds(0.1);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::SettingUI));
    EXPECT_FALSE(dm().bUiIsOpen);
    EXPECT_EQ(seen, std::vector<EnumObjectState>{EnumObjectState::Closing});
    Frames(1);
    EXPECT_FALSE(obj);
}

// WinUI is still open at 0.6 s, when an ordinary window has already gone, and is closed by 0.85 s.
TEST_F(WindowManager, LevelWindowsWaitLongerBeforeClosing) {
    wm().OpenUI(EnumUIType::WinUI);
    wm().GetUI(EnumUIType::WinUI)->CloseUI();
    Seconds(0.6);
    EXPECT_TRUE(wm().IsOpen(EnumUIType::WinUI));
    Seconds(0.25);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::WinUI));
}

TEST_F(WindowManager, LifeSaleFollowUpOpensTheWindowItAskedFor) {
    wm().OpenUI(EnumUIType::SettingUI);
    dm().bBuyLiveSale = true;
    dm().EBuyLiveSale = static_cast<int>(EnumUIType::BuyLivesUI);
    int featureRules = 0;
    // The comma expression counts the call and then returns true, which marks the rule as matched.
    WindowHooks::FollowUps.push_back([&](EnumUIType, bool, bool, bool) { return ++featureRules, true; });
    wm().GetUI(EnumUIType::SettingUI)->CloseUI();
    Seconds(0.6);
    EXPECT_TRUE(wm().IsOpen(EnumUIType::BuyLivesUI));
    EXPECT_FALSE(dm().bBuyLiveSale);
    EXPECT_EQ(dm().EBuyLiveSale, -1);
    EXPECT_EQ(featureRules, 0);  // the first matching rule ends the search
    // No sale is pending any more, so this close gets past the built-in rule and reaches the
    // feature rule for the first time.
    wm().GetUI(EnumUIType::BuyLivesUI)->CloseUI();
    Seconds(0.6);
    EXPECT_EQ(featureRules, 1);
}

TEST_F(WindowManager, CloseUIAllKeepsTheLoadingOverlay) {
    wm().OpenUI({EnumUIType::SettingUI, EnumUIType::LoadingSceneUI});
    // Emptied so that closing the windows below cannot reopen a remembered one and upset the
    // count.
    UIManager::oldUI.fill(EnumUIType::None);
    EXPECT_EQ(wm().OpenCount(), 2);
    wm().CloseUIAll();
    EXPECT_EQ(wm().OpenCount(), 1);
    EXPECT_TRUE(wm().IsOpen(EnumUIType::LoadingSceneUI));
}

// One win and the window it should lead to. `scoreKey` is the saved DB_Google_Score value, and
// `shown` says whether the rating window has already been up in this run.
struct RateCase {
    const char* name;
    int level, stars, scoreKey;
    bool shown, chinaIos;
    EnumUIType opens;
};

class RateUs : public WindowManager, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateUs, ThreeStarWinsOfChosenLevelsAskForARating) {
    const RateCase& c = GetParam();
    dm().bGooglePay = true;
    dm().bChinaIos = c.chinaIos;
    dm().bRateUsUIOpen = c.shown;
    dm().SaveUserDate("DB_Google_Score", c.scoreKey);
    LevelManager::Instance().iNowSelectLevelIndex = c.level;
    LevelManager::Instance().iNowStar = c.stars;
    wm().OpenUI(EnumUIType::WinUI);
    EXPECT_TRUE(wm().IsOpen(c.opens));
    // The rating window takes the place of the win window; the two are not stacked.
    EXPECT_EQ(wm().OpenCount(), 1);
}

// The last four cases each change one input of the level 40 case, so a failure points at the
// condition that broke. Levels 40 and 7 ask for a rating, 41 does not.
INSTANTIATE_TEST_SUITE_P(
    Wins, RateUs,
    ::testing::Values(RateCase{"Level40ThreeStars", 40, 3, 0, false, false, EnumUIType::RateUsUI},
                      RateCase{"Level7ThreeStars", 7, 3, 0, false, false, EnumUIType::RateUsUI},
                      RateCase{"Level41", 41, 3, 0, false, false, EnumUIType::WinUI},
                      RateCase{"TwoStars", 40, 2, 0, false, false, EnumUIType::WinUI},
                      RateCase{"Answered", 40, 3, 1, false, false, EnumUIType::WinUI},
                      RateCase{"ShownThisRun", 40, 3, 0, true, false, EnumUIType::WinUI},
                      RateCase{"IosFlavour", 40, 3, 0, false, true, EnumUIType::WinUI}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowManager, BossLevelWinGivesThePendingRewardInstead) {
    LevelManager::Instance().bBossHuang = true;
    int rewards = 0;
    WindowHooks::BossWinReward = [&] { ++rewards; };
    wm().OpenUI(EnumUIType::WinUI);
    // The second opening must not pay again: the reward count stays at 1.
    wm().OpenUI(EnumUIType::WinUI);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::WinUI));
    EXPECT_EQ(rewards, 1);
    // The hook captures a local variable and TearDown does not clear it, so the test has to.
    WindowHooks::BossWinReward = nullptr;
}

TEST_F(WindowManager, NowOpenUICountsTheBlockingWindowsOnly) {
    wm().OpenUI(EnumUIType::SettingUI);
    EXPECT_FALSE(Util::GetNowOpenUI());
    // SettingUI is still open and LotteryUI is not among the types allowed over it, so the gate is
    // opened by hand.
    dm().bUiIsOpen = false;
    wm().OpenUI(EnumUIType::LotteryUI);
    EXPECT_TRUE(Util::GetNowOpenUI());
}

}  // namespace
}  // namespace hexpop::test
