/*
 * Binds the panel's two text views and sends both of its buttons to one virtual close handler.
 */
#include "game/ui/zhencePanelBase.h"

#include "engine/core/Node.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void zhencePanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::zhencePanel));
    detail.privacyView = b.Node(kPrivacyView);
    detail.termsView = b.Node(kTermsView);
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnOk", [this] { OnCloseButton(); });
    // Comes last because the override reads the views bound above.
    InitUI();
}

void zhencePanelBase::OnCloseButton() {
    UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
