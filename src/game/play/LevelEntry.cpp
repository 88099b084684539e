#include "game/play/LevelEntry.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/Lives.h"
#include "game/profile/TestScript.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"

namespace hexpop {

bool LevelEntry::CanStart() {
    // Without a profile (a tool's scene) there are no lives to count.
    if (!TestScript::Instance().IsOpen()) return true;
    Lives::CalcTime(DataManager::Instance().iLoveMaxAll);
    return Lives::CanStartLevel();
}

bool LevelEntry::LivesPanelOpen() {
    return UI::Instance().IsPanelOpen(UIPanelType::BuyLivesChinaUI) ||
           UIManager::Instance().IsOpen(EnumUIType::BuyLivesUI);
}

void LevelEntry::OpenLivesPanel() {
    UI& panels = UI::Instance();
    UIManager& windows = UIManager::Instance();
    if (LivesPanelOpen()) return;
    if (!InitGame::bChinaVersion) {
        windows.OpenUI(EnumUIType::BuyLivesUI);
        if (windows.IsOpen(EnumUIType::BuyLivesUI)) return;
    }
    panels.OpenPanel(UIPanelType::BuyLivesChinaUI);
}

bool LevelEntry::Start(int level) {
    if (!CanStart()) {
        eng::Log::Debug("level " + std::to_string(level) + " not started: no life left");
        OpenLivesPanel();
        return false;
    }
    LevelManager::Instance().iNowSelectLevelIndex = level;
    // A run started straight in a level has not booted: the scene table comes first.
    SceneManagers::Instance().InitSceneInfo();
    SceneManagers::Instance().ChangeScene(EnumSceneType::GameScene);
    return true;
}

bool LevelEntry::Restart() {
    return Start(LevelManager::Instance().iNowSelectLevelIndex);
}

void LevelEntry::Home() {
    // The list needs what the boot prepares (the profile's day, lives and scene table): a run
    // started straight in a level goes home through the boot, which then shows the list.
    SceneManagers& scenes = SceneManagers::Instance();
    scenes.InitSceneInfo();
    scenes.ChangeScene(InitGame::bStartFlag ? EnumSceneType::MapScene : EnumSceneType::InitGame);
}

}  // namespace hexpop
