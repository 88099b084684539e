/*
 * Drives the headless game with taps and keys and checks what pausing does to a level: when the
 * window may open, that shooting stops under it, what its sliders store and where its buttons
 * lead. The tests first bring up a scene, usually through the boot, then send input and read the
 * game's singletons and whatever panel or screen is on top. Waits come before the taps that depend
 * on them, since the pause button is ignored until the level runs. Escape is checked throughout as
 * acting on one screen at a time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Input.h"
#include "game/audio/SoundController.h"
#include "game/core/Util.h"
#include "game/play/AdManager.h"
#include "game/play/PauseWindow.h"
#include "game/profile/Lives.h"
#include "game/ui/ScreenToast.h"
#include "game/ui/VolumeSlider.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

class PauseScenario : public GameFromBoot {
protected:
    void TapPause() { Tap("Canvas/PauseBtn"); }
    // The window's singleton pointer serves as the pause state, so these checks rely on it being
    // cleared once the window has closed.
    bool Paused() { return PauseWindow::instance != nullptr; }
    // A press and release on the board, high above the launcher: a shot when shooting is on.
    void TapBoard() { TapAt({360, 900}, 1.5); }
    // A press on a slider of the pause window at `value` of its length, and its release.
    void SlideTo(const char* row, float value) {
        eng::Node* s = At(std::string("Canvas/windowsKeeper/PauseCanvas/popup/volumes/") + row + "/slider");
        ASSERT_NE(s, nullptr);
        const eng::Vec2 c = eng::Canvas::CanvasToScreen(s->position().xy());
        // The node's position is taken as the slider's centre, so 0.5 adds nothing, 0.25 lands a
        // quarter of the width to the left and 0 lands on the left end.
        const eng::Vec2 at{c.x + (value - 0.5f) * s->size().x, c.y};
        // Press and release go in separate steps, so the slider sees them in different frames. No
        // move is sent between them, so a press away from the handle has to set the value.
        world_->Step({{eng::InputEvent::Type::PointerDown, at.x, at.y}});
        world_->Step({{eng::InputEvent::Type::PointerUp, at.x, at.y}});
        Seconds(0.1);
    }
};

TEST_F(PauseScenario, ThePauseButtonPausesOnlyOnceTheLevelRunsWithNothingOpen) {
    BootToMap();
    Tap(LevelButton(1));
    Tap("Canvas/Play/bg/btnPlay");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "GameScene"; }, 3));
    // Stops in the gap where the spawner already waits but bGameStart is still false, which is
    // when an early pause would slip in.
    ASSERT_TRUE(RunUntil([] { return BubbleSpawner::IsWait; }, 10));
    ASSERT_FALSE(PassLevel::action->bGameStart) << "the start banner is still up";
    TapPause();
    EXPECT_FALSE(Paused()) << "no pause during the start banner";
    WaitForShooting();

    // Opened directly, because Escape with nothing open would pause the level instead of showing
    // the quit panel.
    InitAndroid::OpenQuit();
    ASSERT_EQ(TopPanel(), UIPanelType::QuitUI);
    TapPause();
    EXPECT_FALSE(Paused()) << "no pause over an open panel";
    Key(eng::Key::Escape);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);

    TapPause();
    ASSERT_TRUE(Paused());
    EXPECT_EQ(TopScreen(), "PauseCanvas");
    EXPECT_FALSE(PassLevel::action->bGameStart);
    Tap("Canvas/windowsKeeper/PauseCanvas/popup/btnClose");
    EXPECT_FALSE(Paused());

    // Set by hand with the level otherwise still running, so this flag is what separates the
    // refused tap from the accepted one above.
    GameUI::instance->gameIsWin = true;
    TapPause();
    EXPECT_FALSE(Paused()) << "no pause once the level is won";
}

TEST_F(PauseScenario, ALessonsSmallTipDoesNotKeepTheLevelFromPausing) {
    // Level 3's lesson shows its tip and holds shooting until the player swaps.
    DataManager::Instance().SaveUserDate("DB_iNowPassLevelID", 2);
    // The progress is stored before the boot so that the map comes up with level 3 open to play.
    BootToMap();
    Tap(LevelButton(3));
    Tap("Canvas/Play/bg/btnPlay");
    WaitForShooting();
    // The tip counts as the top panel just as QuitUI did, so a rule that refused to pause over
    // every panel would fail here.
    ASSERT_TRUE(RunUntil([&] { return TopPanel() == UIPanelType::GuideMinPanel; }, 3));
    TapPause();
    ASSERT_TRUE(Paused()) << "the tip is up, yet the level pauses";
    EXPECT_EQ(TopScreen(), "PauseCanvas");
    Tap("Canvas/windowsKeeper/PauseCanvas/popup/btnClose");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(TopPanel(), UIPanelType::GuideMinPanel) << "the tip is still there after the pause";
}

TEST_F(PauseScenario, ShootingStopsWhilePausedAndComesBackOnContinue) {
    PlayLevelOne();
    const int shots = ShotsLeft();
    TapPause();
    ASSERT_TRUE(Paused());
    TapBoard();
    EXPECT_EQ(ShotsLeft(), shots) << "a tap on the paused level fires nothing";
    Tap("Canvas/windowsKeeper/PauseCanvas/popup/btnContinue");
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(PassLevel::action->bGameStart);
    // The same tap as under the pause; its one spent shot shows that the earlier tap missed
    // nothing but a running level.
    TapBoard();
    EXPECT_EQ(ShotsLeft(), shots - 1);
}

TEST_F(PauseScenario, TheSlidersApplyAndStoreTheVolumes) {
    PlayLevelOne();
    TapPause();
    SlideTo("music", 0.25f);
    SlideTo("sound", 0.0f);
    TestScript& prefs = TestScript::Instance();
    // The fallback of -1 lies outside the slider's range, so a value that was never stored cannot
    // pass for a stored 0.
    EXPECT_NEAR(prefs.GetFloat("MusicVolume", -1), 0.25f, 0.02f);
    EXPECT_NEAR(prefs.GetFloat("SfxVolume", -1), 0.0f, 0.001f);
    ASSERT_NE(SoundController::instance, nullptr);
    EXPECT_NEAR(SoundController::instance->musicVolume, 0.25f, 0.02f);
    EXPECT_NEAR(SoundController::instance->soundVolume(), 0.0f, 0.001f);

    Key(eng::Key::Escape);
    EXPECT_FALSE(Paused());
    TapPause();
    ASSERT_TRUE(Paused());
    EXPECT_NEAR(PauseWindow::instance->musicSlider()->value(), 0.25f, 0.02f)
        << "the window shows what is stored";
    EXPECT_NEAR(PauseWindow::instance->soundSlider()->value(), 0.0f, 0.001f);
}

TEST_F(PauseScenario, RestartIsANewAttemptAndHomeGoesBackToTheMap) {
    PlayLevelOne();
    // Both counts are read once level one is running, so its own start is already included and the
    // differences below belong to restart and home alone.
    const int lives = Lives::Available();
    const int ads = AdManager::InterstitialRequests();
    TapPause();
    Tap("Canvas/windowsKeeper/PauseCanvas/popup/btnRestart");
    EXPECT_EQ(AdManager::InterstitialRequests(), ads + 1);
    WaitForShooting();
    EXPECT_EQ(Lives::Available(), lives - 1) << "the new attempt spent a life";
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, 1);

    TapPause();
    Tap("Canvas/windowsKeeper/PauseCanvas/popup/btnHome");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "MapScene" && MapUI::instance; }, 3));
    EXPECT_EQ(AdManager::InterstitialRequests(), ads + 2);
}

TEST_F(PauseScenario, RestartWithoutALifeOpensTheLivesPanelOverThePause) {
    PlayLevelOne();
    // No life, the next one on its way (the start checks the lives against the clock).
    DataManager::Instance().SaveUserDate("DB_LoveCount", 0);
    // At 1800 seconds a life this is 9000 seconds ahead, the time five missing lives need. A
    // nearer time would let the clock give some back and the restart would go through.
    DataManager::Instance().SaveUserDate("DB_FullLoveTime", static_cast<int>(Util::GetNowTime()) + 5 * 1800);
    TapPause();
    Tap("Canvas/windowsKeeper/PauseCanvas/popup/btnRestart");
    EXPECT_EQ(world_->sceneName(), "GameScene");
    ASSERT_EQ(TopPanel(), UIPanelType::BuyLivesChinaUI);
    EXPECT_EQ(TopScreen(), "BuyLivesChinaUI") << "the panel opens over the pause window";
    EXPECT_TRUE(Paused());
    Key(eng::Key::Escape);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_TRUE(Paused()) << "the back key closed only the panel";
    Key(eng::Key::Escape);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(PassLevel::action->bGameStart);
}

TEST_F(PauseScenario, EscapeActsOnTheTopMostScreenOnly) {
    PlayLevelOne();
    Key(eng::Key::Escape);
    ASSERT_TRUE(Paused()) << "with nothing open the back key pauses";
    Key(eng::Key::Escape);
    EXPECT_FALSE(Paused()) << "and over the pause window it continues";

    // A dialog asked for over the lose window (of the editions that show one) opens on top of it
    // and goes first. The back key first declines the out-of-shots offer.
    InitGame::bChinaVersion = false;
    LevelManager::Instance().iBubbleCount = 0;
    GameUI::instance->showWindow("LoseWindow");
    ASSERT_TRUE(GameUI::instance->LoseShown());
    Key(eng::Key::Escape);
    const std::string lose = TopScreen();
    ASSERT_EQ(lose, "LoseCanvas");
    InitAndroid::OpenQuit();
    ASSERT_EQ(TopPanel(), UIPanelType::QuitUI);
    EXPECT_EQ(TopScreen(), "QuitUI");
    Key(eng::Key::Escape);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_EQ(TopScreen(), lose) << "the lose window stays";
    // With nothing open Escape would pause, so this press also shows that the key does not fall
    // through the lose window to the level.
    Key(eng::Key::Escape);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "nothing opens behind the lose window";
    EXPECT_FALSE(Paused());
}

TEST_F(PauseScenario, ALevelStartedStraightFromTheCommandLineGoesHomeThroughTheBoot) {
    // As the program does for --level: the tables, then the level's scene, without the boot.
    DataManager::Instance().LocalStaticLoadData();
    // Chosen before the scene loads, because the scene builds the selected level.
    LevelManager::Instance().iNowSelectLevelIndex = 2;
    world_->LoadScene(GameScene::kName);
    WaitForShooting();
    Key(eng::Key::Escape);
    ASSERT_TRUE(Paused());
    Tap("Canvas/windowsKeeper/PauseCanvas/popup/btnHome");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "MapScene" && MapShown(); }, 5))
        << world_->sceneName();
    EXPECT_TRUE(InitGame::bStartFlag) << "the boot prepared the profile for the map";
}

TEST_F(PauseScenario, AScreenWithoutATemplateSaysSoOnScreen) {
    BootToMap();
    EXPECT_EQ(ScreenToast::Current(), nullptr);
    UI::Instance().OpenPanel(UIPanelType::NovraAdShowPanel);
    ASSERT_NE(ScreenToast::Current(), nullptr) << "a panel that cannot be built";
    EXPECT_EQ(ScreenToast::Current()->text(), "This screen is not available right now.");
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    // The first toast has to be gone before the next open, or it would satisfy the last toast
    // check by itself.
    Seconds(3);
    EXPECT_EQ(ScreenToast::Current(), nullptr) << "the toast goes by itself";
    UIManager::Instance().OpenUI(EnumUIType::LotteryUI);
    EXPECT_NE(ScreenToast::Current(), nullptr) << "a window that cannot be built";
    EXPECT_FALSE(DataManager::Instance().bUiIsOpen);
}

}  // namespace
}  // namespace hexpop::test
