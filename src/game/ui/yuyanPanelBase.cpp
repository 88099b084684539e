/*
 * Binds the language panel's check marks and buttons, then calls InitUI. That order matters,
 * because InitUI skips a mark whose reference is still empty, and the mark would keep its template
 * state.
 */
#include "game/ui/yuyanPanelBase.h"

#include "engine/core/Node.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void yuyanPanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::yuyanPanel));
    detail.checkEnglish = b.Node("bg/btnEnglish/check");
    detail.checkChinese = b.Node("bg/btnChinese/check");
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnEnglish", [this] { OnEnglish(); });
    b.Button("bg/btnChinese", [this] { OnChinese(); });
    InitUI();
}

void yuyanPanelBase::OnCloseButton() {
    UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
