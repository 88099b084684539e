/*
 * Frames the shop's ChinaShopView with a title, a close button and the row that sells ad removal.
 * Awake looks up the view, which InitUI opens and OnResume refreshes; both carry on without it
 * when the node has none. The ad row is decided anew on start and on each resume.
 */
#include "game/features/ChinaShopPanel.h"

#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/features/ChinaShopView.h"
#include "game/profile/TestScript.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "ChinaShopPanel";
}

void ChinaShopPanel::Awake() {
    panel = this;
    if (eng::Node* body = node()->Find("bg/body")) view_ = body->GetComponent<ChinaShopView>();
}

void ChinaShopPanel::OnDestroy() {
    // Another panel may already have set `panel`, so only a pointer to this one is cleared.
    if (panel == this) panel = nullptr;
}

void ChinaShopPanel::Start() {
    PanelBind(node(), kOwner).Button("bg/btnClose", [this] { OnCloseButton(); });
    InitUI();
}

void ChinaShopPanel::InitUI() {
    const PanelBind b(node(), kOwner);
    // Hidden first; RefreshRemoveAds at the end decides whether it shows.
    if (eng::Node* n = b.Node("bg/N_ClearAd")) n->SetActive(false);
    b.Label("bg/title", "ChinaShopUITitle1");
    b.Label("bg/N_ClearAd/Text", "ADS_FREE");
    if (ChinaShopView* v = view_.get()) v->OpenAsAsked();
    RefreshRemoveAds();
}

void ChinaShopPanel::OnResume() {
    if (ChinaShopView* v = view_.get()) v->Refresh();
    RefreshRemoveAds();
}

void ChinaShopPanel::RefreshRemoveAds() {
    const PanelBind b(node(), kOwner);
    eng::Node* row = b.Node("bg/N_ClearAd");
    if (!row) return;
    const bool show = TestScript::Instance().GetInt("IsClearAd") == 0;
    row->SetActive(show);
    if (show)
        if (eng::Text* t = b.Text("bg/N_ClearAd/Price")) t->SetText(ChinaShopPrice::Text("Adsfree"));
}

void ChinaShopPanel::OnCloseButton() {
    // ClosePanel is not told which panel to close, so a press counts only while a panel of this
    // type is on top and this one is not already leaving.
    if (!exiting() && UI::Instance().GetTopPanelType() == UIPanelType::ChinaShop)
        UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
