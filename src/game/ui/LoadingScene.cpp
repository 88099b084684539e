/*
 * Loads the target scene while a bar fills, and holds its activation back for a minimum time.
 * Start prepares the bar and calls StartLoading, which clears the old screens and begins the load;
 * Update then counts the time and lets the scene in.
 */
#include "game/ui/LoadingScene.h"

#include <algorithm>

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/ui/LoadingSceneUI.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"

namespace hexpop {

void LoadingScene::Start() {
    if (eng::Node* f = node()->Find("bar/fill")) fill_ = f->GetComponent<eng::Image>();
    if (fill_) fill_->SetFillAmount(0);
    if (!DataManager::Instance().dDataLanguage.Empty())
        PanelBind(node(), "LoadingScene").Label("text", "LoadingText");
    StartLoading();
}

void LoadingScene::StartLoading() {
    UI::Instance().ClearUI();
    if (LoadingSceneUI::action) LoadingSceneUI::action->HideLoadingSceneUI();
    DataManager::Instance().isUpdateWinData = false;
    load_ = node()->world()->LoadSceneAsync(SceneManagers::Instance().LoadTargetName());
    load_->allowSceneActivation = false;
    elapsed_ = 0;
}

void LoadingScene::Update() {
    if (!load_) return;
    // Unscaled time keeps the count running even when the game's time scale is 0.
    elapsed_ += static_cast<float>(node()->world()->time().unscaledDeltaTime());
    if (fill_) fill_->SetFillAmount(Progress());
    if (elapsed_ >= kMinSeconds) load_->allowSceneActivation = true;
}

float LoadingScene::Progress() const {
    if (!load_) return 0.0f;
    // A raw progress of 0.9 counts as fully loaded, so 0.45 gives 0.5. The smaller of load and
    // time share wins: after 0.125 s the bar is at most half full.
    const float loaded = std::min(1.0f, load_->progress / 0.9f);
    return std::min(loaded, std::min(1.0f, elapsed_ / kMinSeconds));
}

}  // namespace hexpop
