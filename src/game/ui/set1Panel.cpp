/*
 * Fills the settings panel when InitUI runs and turns its buttons into a change of saved data,
 * another panel or a mail link. OpenPanel is given only a panel type, so a button whose target has
 * several uses first leaves a value in DataManager: iNoticePanelType for the notice panel,
 * bzhengce for the policy panel. The push mark is redrawn from the user data after each change.
 */
#include "game/ui/set1Panel.h"

#include "engine/core/Application.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SoundButtonPictures.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

}  // namespace

void set1Panel::Awake() {
    panel = this;
}

// Clears the pointer only while it still names this panel, so a newer panel that has taken it over
// stays reachable.
void set1Panel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void set1Panel::InitUI() {
    panel = this;
    const std::string id = DM().GetUserDataS("DB_GoogleID");
    if (detail.uid) {
        if (id.empty())
            detail.uid->SetText("");
        else
            BaseUIAnimation::SetLanguageFont("SettingsUID", detail.uid.get(), id);
    }
    ShowPush();
    SoundButtonPictures::Apply(detail.music.get(), detail.sound.get());
    bMusic = SoundButtonPictures::MusicOn();
    bSound = SoundButtonPictures::SoundOn();
    const PanelBind b(node(), "set1Panel");
    b.Label("bg/title", "SetSetPanelTitle");
    b.Label("bg/btnSave/Text", "SettingsBtn1");
    b.Label("bg/btnLoad/Text", "SettingsBtn2");
    b.Label("bg/btnWanfa/Text", "SettingsBtn3");
    b.Label("bg/btnLianxi/Text", "SettingsBtn4");
    b.Label("bg/btnYuyan/Text", "SettingsBtn5");
    b.Label("bg/btnZhengce/Text", "SettingsBtn6");
    b.Label("bg/btnFuwu/Text", "SettingsBtn7");
    b.Label("bg/btnPush/Text", "SettingsBtn8");
    b.Label("bg/btnFacebook/Text", "MapSetPanelCon");
}

void set1Panel::ShowPush() {
    // The stored state is inverted: 0 shows the mark, any other value hides it.
    if (detail.pushCheck) detail.pushCheck->SetActive(DM().GetUserDataI("DBPushState") == 0);
}

void set1Panel::OnS_PushBtn() {
    // Saved before ShowPush, which reads the value back to draw the mark.
    DM().SaveUserDate("DBPushState", DM().GetUserDataI("DBPushState") != 0 ? 0 : 1);
    ShowPush();
}

void set1Panel::OnS_SaveBtn() {
    DM().iNoticePanelType = kSaveNotice;
    UI::Instance().OpenPanel(UIPanelType::NoticePanel);
}

void set1Panel::OnS_LoadBtn() {
    DM().iNoticePanelType = kLoadNotice;
    UI::Instance().OpenPanel(UIPanelType::NoticePanel);
}

void set1Panel::OnS_wanfa() {
    UI::Instance().OpenPanel(UIPanelType::wanfaPanel);
}

void set1Panel::OnS_lianxi() {
    eng::Application::OpenURL(SupportMailUrl(sSupportMail));
}

void set1Panel::OnS_yuyan() {
    UI::Instance().OpenPanel(UIPanelType::yuyanPanel);
}

void set1Panel::OnS_zhengce1() {
    DM().bzhengce = true;
    UI::Instance().OpenPanel(UIPanelType::zhencePanel);
}

void set1Panel::OnS_fuwu1() {
    DM().bzhengce = false;
    UI::Instance().OpenPanel(UIPanelType::zhencePanel);
}

// Works byte by byte, so a space (0x20) becomes "%20" and a UTF-8 character of two bytes becomes
// two escapes.
std::string set1Panel::EscapeURL(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char would make c >> 4 index before the table.
    for (unsigned char c : s) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Only the subject and body are escaped; the body ends up as 32 dashes and "%0D%0A".
std::string set1Panel::SupportMailUrl(const std::string& address) {
    const std::string subject = "hexpop Support Mail";
    const std::string body = std::string(32, '-') + "\r\n";
    return "mailto:" + address + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

}  // namespace hexpop
