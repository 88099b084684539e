/*
 * Binds the close button, then lets the derived panel fill itself through InitUI; closing goes
 * through the panel stack.
 */
#include "game/ui/wanfaPanelBase.h"

#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void wanfaPanelBase::Start() {
    PanelBind(node(), UIPanelTypeName(UIPanelType::wanfaPanel)).Button("bg/btnClose", [this] {
        OnCloseButton();
    });
    InitUI();
}

void wanfaPanelBase::OnCloseButton() {
    UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
