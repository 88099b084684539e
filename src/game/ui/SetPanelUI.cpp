/*
 * Drives a settings page with four views, one shown at a time, and passes its other buttons on to
 * separate screens. Start caches the nodes, binds buttons and texts, and finishes on the main
 * view. Save and load share one notice panel and pick its message through
 * DataManager.iNoticePanelType. The buttons that open another screen also close the drawer.
 */
#include "game/ui/SetPanelUI.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/SoundButtonPictures.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/set1Panel.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

void CloseDrawer() {
    if (SettingPanelUI::action) SettingPanelUI::action->CloseDrawer();
}

}  // namespace

void SetPanelUI::Awake() {
    action = this;
}

void SetPanelUI::OnDestroy() {
    if (action == this) action = nullptr;
}

void SetPanelUI::Start() {
    const PanelBind b(node(), "SetPanelUI");
    // The index is the page number that hideother takes: 0 main, 1 wanfa, 2 privacy, 3 terms. The
    // button bindings below rely on this order.
    for (int i = 0; i < 4; ++i) pages_[i] = b.Node(kSubPages[i]);
    uid_ = b.Text("main/uid");
    pushCheck_ = b.Node("main/btnPush/check");
    music_ = b.Image("main/btnMusic");
    sound_ = b.Image("main/btnSound");
    b.Button("main/btnPush", [this] { OnPush(); });
    b.Button("main/btnSave", [this] { OnSave(); });
    b.Button("main/btnLoad", [this] { OnLoad(); });
    b.Button("main/btnWanfa", [this] { hideother(1); });
    b.Button("main/btnZhengce", [this] { hideother(2); });
    b.Button("main/btnFuwu", [this] { hideother(3); });
    b.Button("main/btnYuyan", [this] { OnLanguage(); });
    b.Button("main/btnCdkey", [this] { OnCdkey(); });
    b.Button("main/btnAbout", [this] { OnAbout(); });
    // Starts at 1 because the back buttons lead to page 0; for i = 1 the path is "wanfa/btnBack".
    for (int i = 1; i < 4; ++i) {
        b.Button(std::string(kSubPages[i]) + "/btnBack", [this] { hideall(); });
        b.Label(std::string(kSubPages[i]) + "/btnBack/Text", "SettingsBack");
    }
    b.Label("title", "SetSetPanelTitle");
    b.Label("main/btnSave/Text", "SettingsBtn1");
    b.Label("main/btnLoad/Text", "SettingsBtn2");
    b.Label("main/btnWanfa/Text", "SettingsBtn3");
    b.Label("main/btnYuyan/Text", "SettingsBtn5");
    b.Label("main/btnZhengce/Text", "SettingsBtn6");
    b.Label("main/btnFuwu/Text", "SettingsBtn7");
    b.Label("main/btnPush/Text", "SettingsBtn8");
    b.Label("main/btnCdkey/Text", "SetPanelUICdkey");
    b.Label("main/btnAbout/Text", "SetPanelUIAbout");
    b.Label("wanfa/Text", "SettingsPlaying1");
    b.Label("privacy/Text", "PolicyPrivacyText");
    b.Label("terms/Text", "PolicyTermsText");
    if (uid_) uid_->SetText(DM().GetUserDataS("DB_GoogleID"));
    ShowPush();
    SoundButtonPictures::Apply(music_.get(), sound_.get());
    // Sets the visible page whatever the template had active.
    hideall();
}

void SetPanelUI::hideall() {
    hideother(0);
}

void SetPanelUI::hideother(int page) {
    shown_ = page;
    // A page missing from the template is null and is skipped, so the others still switch.
    for (int i = 0; i < 4; ++i)
        if (pages_[i]) pages_[i]->SetActive(i == page);
}

void SetPanelUI::ShowPush() {
    // The stored value is inverted: 0 shows the check mark and other values hide it.
    if (pushCheck_) pushCheck_->SetActive(DM().GetUserDataI("DBPushState") == 0);
}

void SetPanelUI::OnPush() {
    // Any nonzero value returns to 0, and 0 becomes 1. The save comes first because ShowPush reads
    // the value back.
    DM().SaveUserDate("DBPushState", DM().GetUserDataI("DBPushState") != 0 ? 0 : 1);
    ShowPush();
}

void SetPanelUI::OnSave() {
    // Has to precede OpenPanel, since NoticePanel::InitUI builds its text key from this number.
    DM().iNoticePanelType = set1Panel::kSaveNotice;
    UI::Instance().OpenPanel(UIPanelType::NoticePanel);
    CloseDrawer();
}

void SetPanelUI::OnLoad() {
    DM().iNoticePanelType = set1Panel::kLoadNotice;
    UI::Instance().OpenPanel(UIPanelType::NoticePanel);
    CloseDrawer();
}

void SetPanelUI::OnLanguage() {
    UIManager::Instance().OpenUI(EnumUIType::LanguageUI);
    CloseDrawer();
}

void SetPanelUI::OnCdkey() {
    UI::Instance().OpenPanel(UIPanelType::cdkeyUI);
    CloseDrawer();
}

void SetPanelUI::OnAbout() {
    UIManager::Instance().OpenUI(EnumUIType::aboutChinaUI);
    CloseDrawer();
}

}  // namespace hexpop
