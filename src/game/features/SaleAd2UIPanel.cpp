/*
 * Shows one special offer: Start copies sale_adKey, SaleAdPage fills the page and sells the
 * product, and OnExit lets SaleAdPage::AfterClose choose where the game continues.
 */
#include "game/features/SaleAd2UIPanel.h"

#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/features/SaleAdPage.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "SaleAd2UIPanel";
}

void SaleAd2UIPanel::Awake() {
    panel = this;
}

void SaleAd2UIPanel::OnDestroy() {
    // Clears the pointer only while it still names this panel, so one that registered later in
    // Awake is kept.
    if (panel == this) panel = nullptr;
}

void SaleAd2UIPanel::Start() {
    key = DataManager::Instance().sale_adKey;
    const PanelBind b(node(), kOwner);
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnBuy", [this] {
        if (!exiting()) SaleAdPage::Buy(key);
    });
    if (!SaleAdPage::Show(node(), key, kOwner))
        if (eng::Node* n = b.Node("bg/btnBuy")) n->SetActive(false);
}

void SaleAd2UIPanel::OnCloseButton() {
    // ClosePanel names no panel, so the top one is checked first.
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::SaleAd2UI)
        UI::Instance().ClosePanel(true, false);
}

void SaleAd2UIPanel::OnExit() {
    SaleAdPage::AfterClose();
}

}  // namespace hexpop
