/*
 * Connects the OK and close buttons to virtual handlers, then calls InitUI, so a derived panel
 * supplies only texts and reactions.
 */
#include "game/ui/NoticePanelBase.h"

#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void NoticePanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::NoticePanel));
    b.Button("bg/btnOk", [this] { OnOkBtn(); });
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    InitUI();
}

void NoticePanelBase::OnCloseButton() {
    UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
