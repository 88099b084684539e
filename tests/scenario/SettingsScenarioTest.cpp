/*
 * Drives the game from boot to the map, through the settings panels, into a level and back, using
 * simulated input alone once the first scene is loaded. Tap finds a node by path and sends pointer
 * events at its screen position, and RunUntil steps the world until a condition holds. The steps
 * form one long session: each tap relies on the panel or scene the previous one left open.
 */
#include <gtest/gtest.h>

#include "engine/core/Audio.h"
#include "engine/core/Canvas.h"
#include "engine/null/NullAudioDevice.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/platform/InitAndroid.h"
#include "game/play/GameScene.h"
#include "game/ui/BasePanel.h"
#include "game/ui/GameScenes.h"
#include "game/ui/InitGame.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SceneManagers.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// The whole game headless: boot into the map, the settings panel and its sub-panels through
// taps, into a level and back to the map.
class SettingsScenario : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        world_->DestroyImmediate(canvas_);  // the scenes bring their own
        // These statics outlive a test, so they are put back to their state before boot.
        InitGame::bStartFlag = false;
        InitGame::Logstrwww = "InitGmae - ";
        InitAndroid::InitOver = false;
        BaseUIAnimation::LanguageSetting = BaseUIAnimation::kEnglish;
        // Goes in before a scene is loaded, so the game has an audio device that needs no
        // hardware.
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
        GameScenes::Register();
        GameScene::Register();
    }
    void TearDown() override {
        // The world goes first, so its nodes are destroyed while the audio device and the language
        // setting still exist.
        world_.reset();
        eng::Audio::Uninstall();
        BaseUIAnimation::LanguageSetting.reset();
        InitGame::bStartFlag = false;
        UiFixture::TearDown();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // Counts 60 steps to a second, so a limit of 2 allows 120. The condition is tested before
        // each step and once more after the last.
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            world_->Step();
        }
        return done();
    }
    void Tap(const std::string& path) {
        eng::Node* n = world_->Find(path);
        // A failed assertion leaves only this helper; the test itself goes on with its next line.
        ASSERT_NE(n, nullptr) << path;
        const eng::Vec2 at = eng::Canvas::CanvasToScreen(n->position().xy());
        // Press and release go into separate steps at the same point, then half a second passes
        // for the interface to react.
        world_->Step({{eng::InputEvent::Type::PointerDown, at.x, at.y}});
        world_->Step({{eng::InputEvent::Type::PointerUp, at.x, at.y}});
        Seconds(0.5);
    }
    UIPanelType Top() { return UI::Instance().GetTopPanelType(); }
};

TEST_F(SettingsScenario, BootSettingsAndALevelAndBack) {
    world_->LoadScene(GameScenes::kFirstScene);
    ASSERT_TRUE(RunUntil([] { return MenuManager::instance && MenuManager::instance->LevelCount() > 0; }, 2))
        << InitGame::Logstrwww;
    EXPECT_EQ(world_->sceneName(), "MapScene");
    Seconds(1);

    Tap("Canvas/Leftdown/leftdown");
    Tap("Canvas/Leftdown/btnSet");
    ASSERT_EQ(Top(), UIPanelType::set1Panel);
    // Two of the buttons open the same panel type; one is closed with btnOk and the other with
    // btnClose, so both ways out are covered.
    const struct {
        const char* button;
        UIPanelType panel;
        const char* close;
    } subPanels[] = {
        {"btnWanfa", UIPanelType::wanfaPanel, "bg/btnClose"},
        {"btnYuyan", UIPanelType::yuyanPanel, "bg/btnClose"},
        {"btnZhengce", UIPanelType::zhencePanel, "bg/btnOk"},
        {"btnFuwu", UIPanelType::zhencePanel, "bg/btnClose"},
        {"btnSave", UIPanelType::NoticePanel, "bg/btnOk"},
    };
    for (const auto& s : subPanels) {
        SCOPED_TRACE(s.button);
        Tap(std::string("Canvas/set1Panel/bg/") + s.button);
        EXPECT_EQ(Top(), s.panel);
        // The path comes from the name of the panel now on top, so it is built only after the
        // opening tap.
        Tap("Canvas/" + UI::Instance().TopPanel()->node()->name() + "/" + s.close);
        EXPECT_EQ(Top(), UIPanelType::set1Panel);
    }
    Tap("Canvas/set1Panel/bg/btnClose");
    // With the last panel closed the stack is empty and the mask must be hidden again.
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_FALSE(world_->Find("Canvas/Mask")->activeSelf());

    Tap("Canvas/List/Content/Level1");
    Tap("Canvas/Play/bg/btnPlay");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "GameScene"; }, 2));
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, 1);

    // Waits until the shooter is ready before the back key is sent.
    ASSERT_TRUE(RunUntil([] { return BubbleSpawner::IsWait; }, 10)) << "the shooter never got ready";
    world_->Step({{eng::InputEvent::Type::KeyDown, 0, 0, eng::Key::Escape}});
    world_->Step({{eng::InputEvent::Type::KeyUp, 0, 0, eng::Key::Escape}});
    Seconds(0.5);
    ASSERT_EQ(Top(), UIPanelType::QuitUI) << "the back key in a level asks for the level-quit panel";
    Tap("Canvas/QuitUI/bg/btnQuit");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "MapScene"; }, 2));
    // Quitting the level sets the manager's exit flag and returns to the map, but must not ask the
    // application to quit.
    EXPECT_TRUE(LevelManager::Instance().bExit);
    EXPECT_FALSE(world_->quitRequested());
}

}  // namespace
}  // namespace hexpop::test
