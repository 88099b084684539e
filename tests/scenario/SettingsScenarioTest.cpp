/*
 * Drives one long walk through the headless game by tapping scene paths, and reads the outcome
 * from the type of the top panel and the name of the loaded scene. The test is a chain: each step
 * starts on the screen the one before it left, so a tap moved or dropped changes what the later
 * paths find. Scene changes are awaited with a time limit, so a step that never finishes fails
 * instead of hanging.
 */
#include <gtest/gtest.h>

#include "engine/core/Audio.h"
#include "engine/core/Canvas.h"
#include "engine/null/NullAudioDevice.h"
#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/map/MapUI.h"
#include "game/platform/InitAndroid.h"
#include "game/play/GameScene.h"
#include "game/ui/BasePanel.h"
#include "game/ui/GameScenes.h"
#include "game/ui/SceneManagers.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

// The whole game headless: boot into the map, the settings panel and its sub-panels through
// taps, into a level and back to the map.
class SettingsScenario : public GameFromBoot {
protected:
    UIPanelType Top() { return UI::Instance().GetTopPanelType(); }
};

TEST_F(SettingsScenario, BootSettingsAndALevelAndBack) {
    world_->LoadScene(GameScenes::kFirstScene);
    ASSERT_TRUE(RunUntil([] { return MapShown(); }, 4)) << InitGame::Logstrwww;
    EXPECT_EQ(world_->sceneName(), "MapScene");
    Seconds(1);

    Tap("Canvas/Leftdown/leftdown");
    Tap("Canvas/Leftdown/btnSet");
    ASSERT_EQ(Top(), UIPanelType::set1Panel);
    // Two rows expect the same zhencePanel, which is closed once by btnOk and once by btnClose, so
    // both of its ways out are tried. Each close must lead back to set1Panel, because the next
    // row's button lies there.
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
        Tap("Canvas/" + UI::Instance().TopPanel()->node()->name() + "/" + s.close);
        EXPECT_EQ(Top(), UIPanelType::set1Panel);
    }
    Tap("Canvas/set1Panel/bg/btnClose");
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_FALSE(world_->Find("Canvas/Mask")->activeSelf());

    Tap(LevelButton(1));
    Tap("Canvas/Play/bg/btnPlay");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "GameScene"; }, 2));
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, 1);

    // The scene's name changes before the level is playable, so the quit request waits for the
    // shooter as well.
    ASSERT_TRUE(RunUntil([] { return BubbleSpawner::IsWait; }, 10)) << "the shooter never got ready";
    InitAndroid::OpenQuit();
    ASSERT_EQ(Top(), UIPanelType::QuitUI) << "the host's quit request opens the level-quit panel";
    Tap("Canvas/QuitUI/bg/btnQuit");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "MapScene"; }, 2));
    // Quitting a level sets bExit but must not ask the program itself to end.
    EXPECT_TRUE(LevelManager::Instance().bExit);
    EXPECT_FALSE(world_->quitRequested());
}

}  // namespace
}  // namespace hexpop::test
