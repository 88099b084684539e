#include "game/play/LevelLoadGuard.h"

#include "engine/core/Log.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/DataManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SceneManagers.h"

namespace hexpop {

void LevelLoadGuard::Update() {
    // Every Start of the scene, the board's among them, has run by now; one look is enough.
    SetEnabled(false);
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board || board->BuildError().empty()) return;
    DataManager& dm = DataManager::Instance();
    if (dm.ChangeSceneType != EnumSceneType::GameScene) return;
    eng::Log::Error("the level could not be built; back to the map");
    dm.iNoticePanelType = kNotice;
    MenuManager::OpenOnStart.push_back("NoticePanel");
    SceneManagers::Instance().ChangeScene(EnumSceneType::MapScene);
}

}  // namespace hexpop
