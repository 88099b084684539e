/*
 * Runs a confirmation dialog whose OK asks ChinaShopList for a paid refresh and then switches the
 * shop views according to the outcome. Start fills the labels, buttons and balance once. OK and
 * cancel both leave through OnCloseButton, which acts only while this panel type is on top.
 */
#include "game/features/okbuyPanel.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/features/ChinaShopList.h"
#include "game/features/ChinaShopView.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "okbuyPanel";
}

void okbuyPanel::Awake() {
    panel = this;
}

void okbuyPanel::OnDestroy() {
    // A newer panel may already have taken the pointer in its Awake; it must keep it.
    if (panel == this) panel = nullptr;
}

void okbuyPanel::Start() {
    const PanelBind b(node(), kOwner);
    b.Label("bg/title", "shoprefresh1");
    b.Label("bg/message", "shoprefresh2");
    b.Label("bg/btnOk/Text", "NoticeText2");
    b.Label("bg/btnCancel/Text", "ChinaShopCancel");
    b.Button("bg/btnOk", [this] { OnOk(); });
    b.Button("bg/btnCancel", [this] { OnCloseButton(); });
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    if (eng::Text* t = b.Text("bg/balance/Text"))
        t->SetText(std::to_string(DataManager::Instance().GetUserDataI("DB_GOLD")));
}

void okbuyPanel::OnOk() {
    // Drops a tap on a panel that is already closing, so it cannot ask for a second paid refresh.
    if (exiting()) return;
    ChinaShopList::Outcome outcome;
    try {
        outcome = ChinaShopList::PaidRefresh();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("okbuyPanel: no new list: ") + e.what());
        // After a failure the dialog stays open, and the player can try again or cancel.
        return;
    }
    OnCloseButton();
    if (outcome == ChinaShopList::Outcome::TooFewDiamonds)
        ChinaShopView::ToDiamondsAll();
    else
        ChinaShopView::ShowItemsAll();
}

void okbuyPanel::OnCloseButton() {
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::okbuyPanel)
        UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
