/*
 * Drives the map's heads-up elements and the scene changes around them as a player would, through
 * taps and keys. Load brings up a scene and lets it settle for two frames; a test then taps nodes
 * by path, lets time pass, and reads panels, labels, profile values or the scene name. Much of the
 * checking is about timing: a delay is tested just before and just after the moment at which it
 * should end. The splash and overlay tests load or create their objects directly instead of using
 * Load.
 */
#include <gtest/gtest.h>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopView.h"
#include "game/map/MapUI.h"
#include "game/play/GameScene.h"
#include "game/play/LevelLoadGuard.h"
#include "game/profile/PayManager.h"
#include "game/ui/BaseUI.h"
#include "game/ui/GameScenes.h"
#include "game/ui/Leftdown.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/NoticePanel.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/SetPanelUI.h"
#include "game/ui/SettingPanelUI.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// The map scene's heads-up elements: the counters, the corner menu, the settings drawer and the
// back key, built from their templates and driven by taps (the map itself: tests/unit/game/map).
class MapScene : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UseGameScenes();
    }
    void Load(const char* scene = "MapScene") {
        world_->LoadScene(scene);
        Frames(2);
        // This stops Load alone, not the test that called it.
        ASSERT_NE(MapUI::instance, nullptr);
    }
    // Gives the screen point of a node, or the zero point when the path finds nothing.
    eng::Vec2 ScreenOf(const std::string& path) {
        eng::Node* n = At(path);
        return n ? eng::Canvas::CanvasToScreen(n->position().xy()) : eng::Vec2{};
    }
    void Press(eng::Vec2 at) { world_->Step({{eng::InputEvent::Type::PointerDown, at.x, at.y}}); }
    void Release(eng::Vec2 at) { world_->Step({{eng::InputEvent::Type::PointerUp, at.x, at.y}}); }
    void Tap(const std::string& path, double settle = 0.5) { TapAt(ScreenOf(path), settle); }
    // Down and up go in separate steps so that the game sees a full key stroke, and the half
    // second lets a panel finish opening or closing.
    void Key(eng::Key k) {
        world_->Step({{eng::InputEvent::Type::KeyDown, 0, 0, k}});
        world_->Step({{eng::InputEvent::Type::KeyUp, 0, 0, k}});
        Seconds(0.5);
    }
    UIPanelType Top() { return UI::Instance().GetTopPanelType(); }
    DataManager& dm() { return DataManager::Instance(); }
};

// The top bar shows what purchases spend: gold coins ("DB_GB") and diamonds ("DB_GOLD"), at once
// when the profile's operations announce a change and within a second otherwise. The counters
// lead to the shop: gold coins to its item list, diamonds to its diamonds.
TEST_F(MapScene, TopBarShowsGoldAndDiamondsAsTheyChange) {
    dm().SaveUserDate("DB_GB", 300);
    dm().SaveUserDate("DB_GOLD", 120);
    TestScript::Instance().SetInt("Coins", 7);  // the window set's counters are not shown
    Load();
    auto shown = [&](const char* counter) {
        return At(std::string("Canvas/") + counter + "/Text")->GetComponent<eng::Text>()->text();
    };
    EXPECT_EQ(shown("TopCenter"), "300");
    EXPECT_EQ(shown("TopRight"), "120");
    // Spends 20 diamonds for 500 gold coins: 120 - 20 = 100 and 300 + 500 = 800. LoadGold
    // announces the change, and the labels are read with no step in between, so they must have
    // been updated during these calls.
    PayManager::AddGB(20, 500);
    PayManager::LoadGold(false);
    EXPECT_EQ(shown("TopCenter"), "800");
    EXPECT_EQ(shown("TopRight"), "100");
    // Written straight to the profile with no announcement, so only the once-a-second refresh can
    // bring it to the label; 1.1 s is enough for one.
    dm().SaveUserDate("DB_GOLD", 42);
    Seconds(1.1);
    EXPECT_EQ(shown("TopRight"), "42");

    for (const auto& [counter, tab] :
         {std::pair{"TopCenter", ChinaShopView::kItems}, {"TopRight", ChinaShopView::kDiamonds}}) {
        SCOPED_TRACE(counter);
        eng::Node* n = At(std::string("Canvas/") + counter);
        EXPECT_TRUE(n->GetComponent<eng::Button>()->interactable());
        EXPECT_EQ(n->Find("plus")->GetComponent<eng::Image>()->tint().r, 1.0f) << "not greyed";
        Tap(std::string("Canvas/") + counter);
        ASSERT_EQ(Top(), UIPanelType::ChinaShop);
        EXPECT_EQ(ChinaShopPanel::panel->view()->clickIndex, tab);
        // The shop has to be gone before the next round, or it would still be on top when the
        // other counter is tapped.
        UI::Instance().ClosePanel(false, false);
        Seconds(0.5);
    }
}

TEST_F(MapScene, MenuSceneCoverFadesAfterASecond) {
    Load("MenuScene");
    auto* cover = At("Canvas/cover")->GetComponent<eng::Image>();
    // Brackets the delay: still opaque at 0.9 s, and by 1.4 s faded out and switched off.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(cover->alpha(), 1);
    Seconds(0.5);
    EXPECT_FALSE(cover->node()->activeSelf());
}

// A level that cannot be built (here its document is missing) takes the player back to the map
// with a notice, and costs no life.
TEST_F(MapScene, ALevelThatCannotBeBuiltGoesBackToTheMapWithANotice) {
    GameScene::Register();
    SceneManagers::Instance().InitSceneInfo();
    InitGame::bStartFlag = true;  // the game has booted: home is the map itself
    dm().SaveUserDate("DB_LoveCount", 5);
    Load();
    LevelManager::Instance().iNowSelectLevelIndex = 9999;
    // Starts before the scene change, so that the fault logged while the level loads is caught.
    eng::Log::Capture log;
    SceneManagers::Instance().ChangeScene(EnumSceneType::GameScene);
    // The scene name alone would not do, because the world is already in MapScene when the loop
    // begins and it would end at once. Waiting for the notice as well proves the round trip; the
    // limit of 600 frames ends the loop if it never comes.
    for (int i = 0; i < 600 && !(world_->sceneName() == "MapScene" && Top() == UIPanelType::NoticePanel); ++i)
        Frames(1);
    EXPECT_EQ(world_->sceneName(), "MapScene");
    EXPECT_EQ(Top(), UIPanelType::NoticePanel);
    Seconds(1);  // the panel fills its labels as it opens
    ASSERT_NE(NoticePanel::panel, nullptr);
    const eng::Node* message = NoticePanel::panel->node()->Find("bg/message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<eng::Text>()->text(),
              "This level could not be loaded. Please try again later.");
    EXPECT_TRUE(log.Contains("Level_9999_1")) << "the fault names the document";
    EXPECT_EQ(dm().GetUserDataI("DB_LoveCount"), 5);
}

TEST_F(MapScene, BackKeyOpensAndClosesTheExitPanel) {
    Load();
    Key(eng::Key::Escape);
    EXPECT_EQ(Top(), UIPanelType::ExitUI);
    Key(eng::Key::Escape);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    UI::Instance().OpenPanel(UIPanelType::set1Panel);
    Seconds(0.4);
    Key(eng::Key::Escape);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "any open panel closes first";
}

TEST_F(MapScene, CornerMenuButtonsActOnlyUnfoldedAndAnyOtherReleaseFolds) {
    Load();
    Seconds(1);
    Leftdown* menu = Leftdown::action;
    ASSERT_NE(menu, nullptr);
    // The handlers are called directly, past any hit test, so it is the handlers themselves that
    // must refuse while the menu is folded.
    menu->Clickset();
    menu->ClickExit();
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "folded: settings and exit do nothing";
    Tap("Canvas/Leftdown/leftdown");
    EXPECT_TRUE(menu->IsOpen());
    TapAt(eng::Canvas::CanvasToScreen({0, 420}));  // the map header
    EXPECT_FALSE(menu->IsOpen()) << "a release elsewhere folds the menu";
    Tap("Canvas/Leftdown/leftdown");
    Tap("Canvas/Leftdown/btnSet");
    EXPECT_EQ(Top(), UIPanelType::set1Panel);
    EXPECT_FALSE(menu->IsOpen()) << "opening a panel folds the side menus";
    UI::Instance().ClosePanel(false, false);
    // The menu is still folded from the tap on settings, which makes this the exception to the
    // rule checked at the start.
    menu->ClickGoogle();
    EXPECT_EQ(Top(), UIPanelType::GooglePlay3Panel) << "acts folded too";
}

TEST_F(MapScene, DrawerStartsFoldedInTheDomesticEditionAndItsHandleRemembers) {
    // The edition flag is left at its domestic value here, and loading alone must fold the bar and
    // store 1. The handle then flips both together: up shows the bar and stores 0, down hides it
    // and stores 1.
    Load();
    SettingPanelUI* drawer = SettingPanelUI::action;
    ASSERT_NE(drawer, nullptr);
    EXPECT_FALSE(drawer->BarShown());
    EXPECT_EQ(dm().GetUserDataI("DB_HideSettingBtnUI"), 1);
    Tap("Canvas/SettingPanelUI/bar/ClickPanel/up");
    EXPECT_TRUE(drawer->BarShown());
    EXPECT_EQ(dm().GetUserDataI("DB_HideSettingBtnUI"), 0);
    Tap("Canvas/SettingPanelUI/bar/ClickPanel/down");
    EXPECT_FALSE(drawer->BarShown());
    EXPECT_EQ(dm().GetUserDataI("DB_HideSettingBtnUI"), 1);
}

TEST_F(MapScene, TabOpensTheDrawerAndAPressOutsideClosesIt) {
    // Set before loading, because the bar reads the edition as it starts: in the global one it
    // starts unfolded and its tabs can be tapped.
    InitGame::bChinaVersion = false;
    Load();
    SettingPanelUI* drawer = SettingPanelUI::action;
    ASSERT_TRUE(drawer->BarShown());
    Tap("Canvas/SettingPanelUI/bar/MailBtn");
    EXPECT_TRUE(SettingPanelUI::bSettingPanelUIOpen);
    EXPECT_TRUE(dm().bUiIsOpen);
    EXPECT_EQ(drawer->SelectedTab(), SettingPanelUI::MailTab);
    EXPECT_TRUE(At("Canvas/SettingPanelUI/drawer/MailUI")->activeSelf());
    EXPECT_FALSE(At("Canvas/SettingPanelUI/drawer/SetPanelUI")->activeSelf());

    // Only the five windows that may stack open over the drawer.
    UIManager::Instance().OpenUI(EnumUIType::WinUI);
    EXPECT_FALSE(UIManager::Instance().IsOpen(EnumUIType::WinUI));

    // No settling time, since the closing is timed by hand below. The first wait ends about 0.02 s
    // after the drawer has closed, when bUiIsOpen must still be set; 0.25 s more takes it past the
    // 0.2 s delay.
    Tap("Canvas/TopRight", 0);
    Seconds(BaseUIAnimation::btnAnimationTime + 0.02);
    EXPECT_FALSE(SettingPanelUI::bSettingPanelUIOpen);
    EXPECT_TRUE(dm().bUiIsOpen) << "the gate opens 0.2 s after the drawer closes";
    Seconds(0.25);
    EXPECT_FALSE(dm().bUiIsOpen);
    EXPECT_EQ(drawer->SelectedTab(), -1);
}

TEST_F(MapScene, SettingsPageShowsItsSubPagesInPlaceAndItsWindowsCloseTheDrawer) {
    InitGame::bChinaVersion = false;
    Load();
    Tap("Canvas/SettingPanelUI/bar/SettingBtn");
    ASSERT_NE(SetPanelUI::action, nullptr);
    Tap("Canvas/SettingPanelUI/drawer/SetPanelUI/main/btnWanfa");
    // Page 0 is the main page and 1 the one behind btnWanfa. The page changes inside the drawer,
    // which stays open, unlike the language window below.
    EXPECT_EQ(SetPanelUI::action->shownPage(), 1);
    Tap("Canvas/SettingPanelUI/drawer/SetPanelUI/wanfa/btnBack");
    EXPECT_EQ(SetPanelUI::action->shownPage(), 0);
    Tap("Canvas/SettingPanelUI/drawer/SetPanelUI/main/btnYuyan");
    EXPECT_TRUE(UIManager::Instance().IsOpen(EnumUIType::LanguageUI));
    EXPECT_FALSE(SettingPanelUI::bSettingPanelUIOpen);
    UIManager::Instance().GetUI(EnumUIType::LanguageUI)->CloseUI();
    // Leaves time for both the window's closing and the delay after which bUiIsOpen is cleared.
    Seconds(0.6);
    EXPECT_FALSE(UIManager::Instance().IsOpen(EnumUIType::LanguageUI));
    EXPECT_FALSE(dm().bUiIsOpen);
}

}  // namespace
}  // namespace hexpop::test

namespace hexpop::test {
namespace {

TEST_F(MapScene, SplashCountsToAHundredThenLoadsTheMenu) {
    // Loaded directly, because Load insists on a MapUI instance.
    world_->LoadScene("SplashScene");
    Frames(2);
    auto* percent = At("Canvas/percent")->GetComponent<eng::Text>();
    auto* cover = At("Canvas/cover")->GetComponent<eng::Image>();
    Seconds(0.4);
    EXPECT_FLOAT_EQ(cover->alpha(), 1) << "the first half second";
    // The waits add up: at 0.4 s the cover is opaque, at 2.0 s it is gone and the count is under
    // way, at 3.6 s the count has reached 100% with the splash still up, and at 4.2 s the menu is
    // loaded.
    Seconds(1.6);
    EXPECT_LT(cover->alpha(), 0.01f);
    EXPECT_NE(percent->text(), "0%");
    EXPECT_NE(percent->text(), "100%");
    Seconds(1.6);
    EXPECT_EQ(percent->text(), "100%");
    EXPECT_EQ(world_->sceneName(), "SplashScene");
    Seconds(0.6);
    EXPECT_EQ(world_->sceneName(), "MenuScene");
}

TEST_F(MapScene, LoadingOverlayIsTheFirstScreenOnceAndThenOnlyDuringChanges) {
    // Tells the next overlay that it is the first screen. The overlay shows itself and clears the
    // flag, so a later one does not do so again.
    dm().bLogo_ = true;
    eng::Node* first = eng::Instantiate(GameScenes::kOverlayTemplate);
    ASSERT_NE(LoadingSceneUI::action, nullptr);
    EXPECT_TRUE(LoadingSceneUI::action->IsShown());
    EXPECT_FALSE(dm().bLogo_);
    // Held through a Ref, because the copy is destroyed during the next frame and a plain pointer
    // could not show that.
    eng::Ref<eng::Node> second = eng::Instantiate(GameScenes::kOverlayTemplate);
    Frames(1);
    EXPECT_FALSE(second) << "a second overlay destroys itself";
    EXPECT_EQ(LoadingSceneUI::action->node(), first);
    SceneManagers::Instance().InitSceneInfo();
    SceneManagers::Instance().ChangeScene(EnumSceneType::MapScene);
    Seconds(0.6);
    ASSERT_EQ(world_->sceneName(), "MapScene");
    EXPECT_FALSE(LoadingSceneUI::action->IsShown()) << "the loading scene hid it";
    SceneManagers::Instance().ChangeScene(EnumSceneType::MapScene);
    // Checked with no frame in between: the overlay must cover the screen, and the drawer must be
    // hidden, before ChangeScene returns. Two frames later the new scene is up and the overlay is
    // hidden again.
    EXPECT_TRUE(LoadingSceneUI::action->IsShown());
    EXPECT_FALSE(SettingPanelUI::action->node()->activeSelf()) << "the drawer hides under the overlay";
    Frames(2);
    EXPECT_FALSE(LoadingSceneUI::action->IsShown());
}

}  // namespace
}  // namespace hexpop::test
