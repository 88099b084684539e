/*
 * Sets the panel's title and keeps the static pointer on the instance that woke last.
 */
#include "game/ui/wanfaPanel.h"

#include "game/ui/PanelBind.h"

namespace hexpop {

void wanfaPanel::Awake() {
    panel = this;
}

void wanfaPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void wanfaPanel::InitUI() {
    PanelBind(node(), "wanfaPanel").Label("bg/title", "SettingsBtn3");
}

}  // namespace hexpop
