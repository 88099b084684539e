#include "game/ui/SettingPanelUI.h"

namespace hexpop {

void SettingPanelUI::Awake() {
    action = this;
}

void SettingPanelUI::OnDestroy() {
    if (action == this) action = nullptr;
}

}  // namespace hexpop
