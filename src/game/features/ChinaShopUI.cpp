/*
 * Ties the shared shop body to a window: waking finds the view, starting binds the title and close
 * button before the view opens the requested tab, and leaving clears the static instance if it
 * still points here.
 */
#include "game/features/ChinaShopUI.h"

#include "engine/core/Node.h"
#include "game/features/ChinaShopView.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void ChinaShopUI::OnAwake() {
    BaseUI::OnAwake();
    instance = this;
    if (eng::Node* body = node()->Find("Panel/bg/body")) view_ = body->GetComponent<ChinaShopView>();
}

void ChinaShopUI::OnStart() {
    const PanelBind b(node(), "ChinaShopUI");
    b.Label("Panel/bg/title", "ChinaShopUITitle1");
    b.Button("Panel/bg/btnClose", [this] { CloseUI(); });
    if (ChinaShopView* v = view_.get()) v->OpenAsAsked();
}

void ChinaShopUI::OnRelease() {
    BaseUI::OnRelease();
    if (instance == this) instance = nullptr;
}

void ChinaShopUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace hexpop
