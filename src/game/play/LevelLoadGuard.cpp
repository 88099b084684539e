#include "game/play/LevelLoadGuard.h"

#include "engine/core/Log.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/LevelEntry.h"
#include "game/ui/MapHooks.h"

namespace hexpop {

void LevelLoadGuard::Update() {
    // Every Start of the scene, the board's among them, has run by now; one look is enough.
    SetEnabled(false);
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board || board->BuildError().empty()) return;
    DataManager& dm = DataManager::Instance();
    const bool changed = dm.ChangeSceneType == EnumSceneType::GameScene;
    if (!changed && !bDirectStartReturns) return;
    sFault = board->BuildError();
    eng::Log::Error("level " + std::to_string(LevelManager::Instance().iNowSelectLevelIndex) +
                    " could not be built; back to the map");
    dm.iNoticePanelType = kNotice;
    MapHooks::OpenOnStart.push_back("NoticePanel");
    LevelEntry::Home();
}

}  // namespace hexpop
