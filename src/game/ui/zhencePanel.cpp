/*
 * Shows either the privacy text or the terms of service in one panel, chosen by DataManager's
 * bzhengce flag at the moment InitUI runs. The base Start calls InitUI after binding the views,
 * and a static pointer names the live instance from Awake on.
 */
#include "game/ui/zhencePanel.h"

#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void zhencePanel::Awake() {
    panel = this;
}

void zhencePanel::OnDestroy() {
    // A newer instance may already have taken the pointer in its Awake, so only the current holder
    // clears it.
    if (panel == this) panel = nullptr;
}

void zhencePanel::InitUI() {
    const bool privacy = DataManager::Instance().bzhengce;
    const PanelBind b(node(), "zhencePanel");
    if (privacy) {
        if (detail.termsView) detail.termsView->SetActive(false);
        if (detail.privacyView) detail.privacyView->SetActive(true);
        b.Label("bg/title", "SettingsBtn6");
    } else {
        if (detail.privacyView) detail.privacyView->SetActive(false);
        if (detail.termsView) detail.termsView->SetActive(true);
        b.Label("bg/title", "SettingsBtn7");
    }
    b.Label("bg/body", "SettingsBtn10");
    b.Label(std::string(kPrivacyView) + "/Text", "PolicyPrivacyText");
    b.Label(std::string(kTermsView) + "/Text", "PolicyTermsText");
    b.Label("bg/btnOk/Text", "NoticeText2");
}

}  // namespace hexpop
