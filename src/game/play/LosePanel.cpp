/*
 * Fills the lose panel, holds the restart button back for a moment and closes the panel on either
 * button. Both buttons end in CloseSelf, and where the player goes next is decided in OnExit.
 */
#include "game/play/LosePanel.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/PlaySound.h"
#include "game/play/ResultScreens.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void LosePanel::Awake() {
    panel = this;
}

void LosePanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void LosePanel::InitUI() {
    DataManager& dm = DataManager::Instance();
    dm.bAdRewardPlay = dm.bAdRewardLose = dm.bAdRewardHome = false;
    // Cleared here and read in OnExit, so only a value set while this panel is up counts.
    dm.SaleChangeMapLose = false;
    const LevelManager& lm = LevelManager::Instance();
    const PanelBind b(node(), "LosePanel");
    b.Label("bg/title", "LoseLevelText1");
    ResultScreens::LevelTitle(b, "bg/level", "LoseUILevelTitle");
    b.Label("bg/remark", "LoseUILevelFailedText");
    b.Label("bg/btnRestart/Text", "LoseUILevelRestartText");
    PlaySound::Effect("ui_lose");
    // Star k is lit while k is below the count: with 2 stars, the first two show full.
    for (int k = 0; k < 3; ++k)
        if (eng::Node* s = detail.stars[k].get())
            if (eng::Node* full = s->FindChild("full")) full->SetActive(k < lm.iNowStar);
    if (ResultScreens* screens = ResultScreens::Current()) screens->CountLoss();
    restartShown_ = false;
    // Zero scale hides the button, and restartShown_ refuses a restart until the delay is over.
    if (eng::Node* r = detail.btnRestart.get()) r->SetLocalScale(eng::Vec3{0, 0, 1});
    if (eng::Button* r = detail.restartButton.get()) r->SetInteractable(false);
    StartCoroutine(ShowRestartLater());
}

eng::Task LosePanel::ShowRestartLater() {
    co_await eng::Wait(kRestartDelay);
    restartShown_ = true;
    // Presses count from here on, while the button is still growing.
    if (eng::Button* r = detail.restartButton.get()) r->SetInteractable(true);
    if (eng::Node* r = detail.btnRestart.get()) {
        r->SetLocalScale(kRestartFrom);
        eng::DOScale(r, 1.0f, kRestartGrowSeconds)->SetEase(eng::Ease::OutBack)->SetTarget(r);
    }
}

void LosePanel::CloseSelf() {
    UI& ui = UI::Instance();
    // ClosePanel takes no panel type, hence the check that this one is on top and not already
    // leaving.
    if (!exiting() && ui.GetTopPanelType() == UIPanelType::Lose) ui.ClosePanel();
}

void LosePanel::OnRestart() {
    if (!restartShown_) return;
    // Apart from the delay check, this flag is all that sets a restart apart from the close button
    // here.
    DataManager::Instance().bopenMaxGuide = true;
    CloseSelf();
}

void LosePanel::OnCloseButton() {
    CloseSelf();
}

void LosePanel::OnExit() {
    ResultScreens::ToOfferOrMap(DataManager::Instance().SaleChangeMapLose);
}

}  // namespace hexpop
