/*
 * Checks how the game moves between scenes. ChangeScene records the target in DataManager, clears
 * window and payment state at once, and moves to the loading scene, which then loads the recorded
 * target. The loading scene here runs its own component, while the map and game scenes are empty
 * canvases, so arrival is judged by the world's scene name. The scene table has to be filled
 * before any change, as the loading scene needs it to turn a type into a name.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/LevelManager.h"
#include "game/ui/BasePanel.h"
#include "game/ui/LoadingScene.h"
#include "game/ui/SceneManagers.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

class SceneFlow : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        eng::World::RegisterScene(SceneManagers::kLoadingScene, [](eng::World& w) {
            eng::Node::Create("Canvas", w.sceneRoot())->AddComponent<LoadingScene>();
        });
        // Bare canvases are enough for a scene name to load, and they keep the map's and the
        // game's own start-up out of these tests.
        for (const char* name : {"MapScene", "GameScene"})
            eng::World::RegisterScene(name,
                                      [](eng::World& w) { eng::Node::Create("Canvas", w.sceneRoot()); });
        scenes().InitSceneInfo();
    }
    SceneManagers& scenes() { return SceneManagers::Instance(); }
    DataManager& dm() { return DataManager::Instance(); }
};

TEST_F(SceneFlow, SceneTableHoldsTheFiveRegisteredScenes) {
    EXPECT_EQ(scenes().GetSceneName(EnumSceneType::InitGame), "InitGame");
    EXPECT_EQ(scenes().GetSceneName(EnumSceneType::LoginScene), "LoginScene");
    EXPECT_EQ(scenes().GetSceneName(EnumSceneType::MapScene), "MapScene");
    EXPECT_EQ(scenes().GetSceneName(EnumSceneType::GameScene), "GameScene");
    // A type without an entry gives an empty name, which is what the fallback to the map relies
    // on.
    EXPECT_EQ(scenes().GetSceneName(EnumSceneType::LevelEditor), "");
    EXPECT_EQ(scenes().GetSceneName(EnumSceneType::HuaScene), "HuaScene");
    // Registering a type that already has an entry changes nothing: the first name stays.
    scenes().RegisterScene(EnumSceneType::MapScene, "Elsewhere", "x");
    EXPECT_EQ(scenes().GetSceneName(EnumSceneType::MapScene), "MapScene");
}

TEST_F(SceneFlow, ChangeGoesThroughTheLoadingSceneToItsTarget) {
    // An open window and a raised payment flag give ChangeScene something to clear. Both are
    // checked before any frame runs, so the clearing belongs to the call itself and not to the
    // loading scene.
    wm().OpenUI(EnumUIType::SettingUI);
    dm().bPayState = true;
    scenes().ChangeScene(EnumSceneType::GameScene);
    EXPECT_EQ(dm().ChangeSceneType, EnumSceneType::GameScene);
    EXPECT_TRUE(scenes().GetGameScene());
    EXPECT_FALSE(dm().bPayState);
    EXPECT_FALSE(dm().bUiIsOpen);
    EXPECT_EQ(wm().OpenCount(), 0);
    Frames(1);
    EXPECT_EQ(world_->sceneName(), "LoadingScene");
    Seconds(0.5);
    EXPECT_EQ(world_->sceneName(), "GameScene");
}

// One way of leaving a level: the level selected, the last level passed as stored in the profile,
// the scene type current before the change, and the type and selected level expected after asking
// for the map.
struct LeaveCase {
    const char* name;
    int level, passed;
    EnumSceneType from, target;
    int levelAfter;
};

class LeavingALevel : public SceneFlow, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingALevel, GardenLevelsGoBackToTheGarden) {
    const LeaveCase& c = GetParam();
    dm().SaveUserDate("DB_iNowPassLevelID", c.passed);
    dm().ChangeSceneType = c.from;
    LevelManager::Instance().iNowSelectLevelIndex = c.level;
    scenes().ChangeScene(EnumSceneType::MapScene);
    EXPECT_EQ(dm().ChangeSceneType, c.target);
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, c.levelAfter);
}

// A level in the 80000s is replaced by the last passed one, 80005 becoming 12, and by 1 when
// nothing is passed. Only from the game scene does it also turn the target from the map to
// HuaScene. Level 17 keeps both its number and the map.
INSTANTIATE_TEST_SUITE_P(
    Levels, LeavingALevel,
    ::testing::Values(
        LeaveCase{"BossLevelFromTheGame", 80005, 12, EnumSceneType::GameScene, EnumSceneType::HuaScene, 12},
        LeaveCase{"BossLevelNothingPassed", 80000, 0, EnumSceneType::GameScene, EnumSceneType::HuaScene, 1},
        LeaveCase{"BossLevelFromElsewhere", 80005, 12, EnumSceneType::MapScene, EnumSceneType::MapScene, 12},
        LeaveCase{"OrdinaryLevel", 17, 12, EnumSceneType::GameScene, EnumSceneType::MapScene, 17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFlow, TargetWithoutASceneFallsBackToTheMap) {
    scenes().ChangeScene(EnumSceneType::LevelEditor);
    // The capture opens after ChangeScene has returned, so the message must come from the frames
    // that follow, when the target's name is needed.
    eng::Log::Capture log;
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("scene 5 has no registered name; going to the map"));
    EXPECT_EQ(world_->sceneName(), "MapScene");
}

TEST_F(SceneFlow, LoadingSceneClearsThePanelStack) {
    // Replaces template loading with a builder of a bare panel, so the stack can hold an entry
    // without any template file.
    UI::LoadTemplate = [](const std::string& path, eng::Node* parent) {
        eng::Node* n = eng::Node::Create("p", parent);
        n->AddComponent<BasePanel>();
        return n;
    };
    UI::Instance().OpenPanel(UIPanelType::set1Panel, {UIPanelType::Play});
    scenes().IEChangeScene(EnumSceneType::MapScene);
    // Three frames are 0.05 s, still inside the wait, so no scene has been loaded yet.
    Frames(3);
    EXPECT_EQ(world_->sceneName(), "");  // the 0.1 s wait
    Seconds(1);
    EXPECT_EQ(world_->sceneName(), "MapScene");
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_TRUE(UI::Instance().GetListUIType().empty());
}

}  // namespace
}  // namespace hexpop::test
