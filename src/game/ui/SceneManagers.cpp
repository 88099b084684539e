/*
 * Keeps the table of scene names and carries out scene changes in two steps. ChangeScene settles
 * the target, stores it in DataManager, closes the open windows and loads the loading scene;
 * LoadTargetName later turns the stored target into a scene name. InitSceneInfo should fill the
 * table before that, since an unregistered target falls back to the map.
 */
#include "game/ui/SceneManagers.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/MapHooks.h"
#include "game/ui/UIManager.h"

namespace hexpop {

void SceneManagers::InitSceneInfo() {
    if (initialised_) return;
    initialised_ = true;
    RegisterScene(EnumSceneType::LoginScene, "LoginScene", "LoginScene");
    RegisterScene(EnumSceneType::MapScene, "MapScene", "MapScene");
    RegisterScene(EnumSceneType::GameScene, "GameScene", "GameScene");
    RegisterScene(EnumSceneType::InitGame, "InitGame", "InitGame");
    RegisterScene(EnumSceneType::HuaScene, "HuaScene", "HuaScene");
}

void SceneManagers::RegisterScene(EnumSceneType sceneID, const std::string& sceneName,
                                  const std::string& sceneType, const std::vector<std::any>& params) {
    if (dicSceneInfos.count(sceneID)) return;
    SceneInfoData info;
    info.SceneName = sceneName;
    // The second element is the whole parameter vector wrapped in one any, so a reader must cast
    // it to std::vector<std::any> rather than expect the parameters side by side.
    info.Params = {std::any(sceneType), std::any(params)};
    dicSceneInfos.emplace(sceneID, std::move(info));
}

std::string SceneManagers::GetSceneName(EnumSceneType sceneID) const {
    auto it = dicSceneInfos.find(sceneID);
    return it == dicSceneInfos.end() ? std::string() : it->second.SceneName;
}

// Answers from the last requested target, not from the scene actually loaded.
bool SceneManagers::GetGameScene() const {
    return DataManager::Instance().ChangeSceneType == EnumSceneType::GameScene;
}

void SceneManagers::ChangeScene(EnumSceneType a) {
    DataManager& dm = DataManager::Instance();
    LevelManager& lm = LevelManager::Instance();
    EnumSceneType target = a;
    if (a == EnumSceneType::MapScene && LevelManager::IsBossLevel(lm.iNowSelectLevelIndex)) {
        const int passed = dm.GetUserDataI("DB_iNowPassLevelID");
        // With no level passed yet the stored value is 0, and level 1 is selected instead.
        lm.iNowSelectLevelIndex = passed > 0 ? passed : 1;
        // GetGameScene still describes the scene being left here, because ChangeSceneType is
        // overwritten only afterwards. Moving that assignment up would break the way back to the
        // garden.
        target = GetGameScene() ? EnumSceneType::HuaScene : EnumSceneType::MapScene;
    }
    dm.ChangeSceneType = target;
    dm.bPayState = false;
    if (LoadingSceneUI::action) LoadingSceneUI::action->ShowLoadingSceneUI();
    UIManager::Instance().CloseUIAll();
    dm.bUiIsOpen = false;
    MapHooks::Call(MapHooks::RefreshInviteMarker);
    eng::World::Current().LoadScene(kLoadingScene);
}

// Static and given its target by value, so the coroutine depends on no caller's object during the
// wait.
eng::Task SceneManagers::DelayedChange(EnumSceneType value) {
    co_await eng::Wait(kChangeDelaySeconds);
    SceneManagers::Instance().ChangeScene(value);
}

void SceneManagers::IEChangeScene(EnumSceneType value) {
    eng::World::Current().tasks().Start(DelayedChange(value), nullptr);
}

std::string SceneManagers::LoadTargetName() const {
    const EnumSceneType target = DataManager::Instance().ChangeSceneType;
    const std::string name = GetSceneName(target);
    if (!name.empty() && eng::World::HasScene(name)) return name;
    const std::string map = GetSceneName(EnumSceneType::MapScene);
    eng::Log::Error(
        "ChangeScene: scene " + std::to_string(static_cast<int>(target)) +
        (name.empty() ? std::string(" has no registered name") : " \"" + name + "\" cannot be built") +
        "; going to the map");
    // The literal name covers a table in which the map was never registered.
    return map.empty() ? std::string("MapScene") : map;
}

}  // namespace hexpop
