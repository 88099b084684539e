#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/Task.h"
#include "game/core/EnumSceneType.h"

namespace hexpop {

struct SceneInfoData {
    std::string SceneName;
    std::vector<std::any> Params;  // the scene's script type name, then its parameters
};

// The scene table and every change of scene. A change always passes through "LoadingScene",
// which then loads the target held in DataManager.ChangeSceneType.
class SceneManagers : public eng::Singleton<SceneManagers> {
public:
    static const char* TypeName() { return "SceneManagers"; }
    static constexpr const char* kLoadingScene = "LoadingScene";
    // Seconds IEChangeScene waits before changing.
    static constexpr double kChangeDelaySeconds = 0.1;

    // Registers LoginScene, MapScene, GameScene, InitGame and HuaScene (the flower garden) once.
    void InitSceneInfo();
    // Ignores an ID that is already registered.
    void RegisterScene(EnumSceneType sceneID, const std::string& sceneName, const std::string& sceneType,
                       const std::vector<std::any>& params = {});
    // The registered name, or "" when the ID has none.
    std::string GetSceneName(EnumSceneType sceneID) const;
    bool GetGameScene() const;

    // Changes scene through the loading scene. Leaving a flower-garden level for the map goes
    // back to the garden when the change comes from the game scene.
    void ChangeScene(EnumSceneType a);
    // Waits 0.1 s, then ChangeScene; runs on the scene-independent runner.
    void IEChangeScene(EnumSceneType value);

    // The scene the loading scene should load now: the registered name of the target, or the
    // map when the target has no scene to load (logged).
    std::string LoadTargetName() const;

private:
    static eng::Task DelayedChange(EnumSceneType value);
    std::map<EnumSceneType, SceneInfoData> dicSceneInfos;
    bool initialised_ = false;
};

}  // namespace hexpop
