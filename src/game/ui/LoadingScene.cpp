#include "game/ui/LoadingScene.h"

#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"

namespace hexpop {

void LoadingScene::Start() {
    StartLoading();
}

void LoadingScene::StartLoading() {
    UI::Instance().ClearUI();
    if (LoadingSceneUI::action) LoadingSceneUI::action->HideLoadingSceneUI();
    DataManager::Instance().isUpdateWinData = false;
    load_ = node()->world()->LoadSceneAsync(SceneManagers::Instance().LoadTargetName());
}

void LoadingScene::Update() {}

float LoadingScene::Progress() const {
    return load_ ? load_->progress : 0.0f;
}

}  // namespace hexpop
