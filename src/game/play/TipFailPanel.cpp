/*
 * Sets the "cry" mood when the fail banner shows and, once it exits, reports to the result screens
 * if they exist or else opens the lose panel itself.
 */
#include "game/play/TipFailPanel.h"

#include "game/play/PassLevel.h"
#include "game/play/ResultScreens.h"
#include "game/ui/UI.h"

namespace hexpop {

void TipFailPanel::Awake() {
    panel = this;
}

void TipFailPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void TipFailPanel::OnShown() {
    if (PassLevel* flow = PassLevel::action) flow->SwitchoverElfAni("cry");
}

void TipFailPanel::OnExit() {
    if (ResultScreens* screens = ResultScreens::Current())
        screens->FailBannerClosed();
    else
        UI::Instance().OpenPanel(UIPanelType::Lose);
}

}  // namespace hexpop
