/*
 * Waits in a coroutine for the start-up flag, or not at all if it is already set, then changes
 * scene.
 */
#include "game/ui/StartToMap.h"

#include "game/core/InitGame.h"
#include "game/ui/SceneManagers.h"

namespace hexpop {

void StartToMap::Start() {
    StartCoroutine(WaitForStart());
}

eng::Task StartToMap::WaitForStart() {
    if (!InitGame::bStartFlag) co_await eng::Until([] { return InitGame::bStartFlag; });
    SceneManagers::Instance().ChangeScene(EnumSceneType::MapScene);
}

}  // namespace hexpop
