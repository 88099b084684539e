/*
 * Walks from the map into the settings window and through the pre-level window into a level,
 * checking which window is on top at each point. Taps and keys drive the game, and the results are
 * read from the windows' static instances, the scene name and the level's start flag. Opening a
 * web address is redirected into a list, so a link can be checked without leaving the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/features/GuideMaxUIPanel.h"
#include "game/play/GuideWindow.h"
#include "game/play/PauseWindow.h"
#include "game/play/PlayWindow.h"
#include "game/ui/SettingsWindow.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

// The global edition's level list in the headless game from its boot: its settings window, its
// pre-level window, and a level that opens with the notice and the guide window.
class ListWindows : public GameFromBoot {
protected:
    void SetUp() override {
        GameFromBoot::SetUp();
        // The flag is static and has to be set before a test boots the map, since it decides which
        // windows open.
        InitGame::bChinaVersion = false;
        eng::Application::SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The opener captures this fixture, so it is removed before the fixture goes away.
        eng::Application::SetUrlOpener(nullptr);
        GameFromBoot::TearDown();
    }
    std::vector<std::string> opened_;
};

TEST_F(ListWindows, TheSettingsButtonOpensTheSettingsWindow) {
    BootToMap();
    Tap("Canvas/Leftdown/leftdown");
    Tap("Canvas/Leftdown/btnSet");
    ASSERT_EQ(TopScreen(), "SettingsCanvas");
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "not the settings panel";
    const std::string root = "Canvas/windowsKeeper/SettingsCanvas/popup/";
    eng::Node* slider = At(root + "volumes/sound/slider");
    ASSERT_NE(slider, nullptr);
    const eng::Vec2 c = eng::Canvas::CanvasToScreen(slider->position().xy());
    // Half the width left of the centre is the slider's left end: with its centre at 300 and a
    // width of 200 the tap lands at 200, which stands for volume 0. The default of -1 in the check
    // makes a value that was never stored fail.
    TapAt({c.x - slider->size().x / 2, c.y}, 0.1);
    EXPECT_NEAR(TestScript::Instance().GetFloat("SfxVolume", -1), 0.0f, 0.01f);
    Tap(root + "btnPrivacy");
    EXPECT_EQ(opened_, std::vector<std::string>{SettingsWindow::sPrivacyUrl});
    Tap(root + "btnClose");
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(ListWindows, ALevelButtonOpensThePreLevelWindowWhosePlayStartsTheLevelThroughTheGuide) {
    BootToMap();
    Tap(LevelButton(1));
    ASSERT_EQ(TopScreen(), "PlayCanvas");
    ASSERT_NE(PlayWindow::instance, nullptr);
    EXPECT_EQ(PlayWindow::instance->level, 1);
    Key(eng::Key::Escape);
    EXPECT_EQ(TopScreen(), "") << "the back key closes it without playing";
    EXPECT_EQ(world_->sceneName(), "MapScene");

    Tap(LevelButton(1));
    Tap("Canvas/windowsKeeper/PlayCanvas/popup/btnPlay", 1);
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "GameScene"; }, 3));
    ASSERT_TRUE(RunUntil([] { return GuideWindow::instance != nullptr; }, 15))
        << "the notice hands over to the guide window";
    EXPECT_EQ(GameUI::instance->LastWindow(), "GuideWindow");
    // The scene is up, but the level has not started. Closing the guide window sets this flag, and
    // until then the pause key must do nothing.
    EXPECT_FALSE(PassLevel::action->bGameStart);
    Key(eng::Key::P);
    EXPECT_EQ(PauseWindow::instance, nullptr) << "no pause before the level has started";
    Tap("Canvas/windowsKeeper/GuideCanvas/popup/btnClose", 1);
    EXPECT_EQ(GuideWindow::instance, nullptr);
    EXPECT_TRUE(PassLevel::action->bGameStart);
    EXPECT_NE(GuideMaxUIPanel::panel, nullptr) << "the guide window's end starts level 1's lesson";
    // The lesson is closed before the pause key is pressed again; the same key that was ignored
    // above now opens the pause window.
    CloseLargeGuide();
    Key(eng::Key::P);
    EXPECT_NE(PauseWindow::instance, nullptr);
}

}  // namespace
}  // namespace hexpop::test
