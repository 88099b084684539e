/*
 * Fills the language window and keeps its check marks in step with the current language. OnStart
 * looks up the mark nodes before ShowMarks first uses them, and later choices go through Choose.
 */
#include "game/ui/LanguageUI.h"

#include "engine/core/Node.h"
#include "game/data/BaseUIAnimation.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UISound.h"

namespace hexpop {

void LanguageUI::OnStart() {
    const PanelBind b(node(), "LanguageUI");
    b.Label("Panel/title", "SettingsBtn5");
    b.Label("Panel/btnEnglish/Text", "LanguageEnglish");
    b.Label("Panel/btnChinese/Text", "LanguageChinese");
    checkEnglish_ = b.Node("Panel/btnEnglish/check");
    checkChinese_ = b.Node("Panel/btnChinese/check");
    ShowMarks();
    b.Button("Panel/btnEnglish", [this] { Choose(BaseUIAnimation::kEnglish); });
    b.Button("Panel/btnChinese", [this] { Choose(BaseUIAnimation::kChinese); });
    b.Button("Panel/btnClose", [this] { CloseUI(); });
    b.Button("Panel/btnOk", [this] { CloseUI(); });
    b.Label("Panel/btnOk/Text", "NoticeText2");
}

void LanguageUI::Choose(const char* language) {
    UISound::Play("ButtonClick");
    BaseUIAnimation::SwitchLanguage(language);
    // Has to follow the switch, because ShowMarks reads the language now in force.
    ShowMarks();
}

void LanguageUI::ShowMarks() {
    // Any language other than kEnglish marks the Chinese button, so the two marks are never set
    // alike.
    const bool english = BaseUIAnimation::Language == BaseUIAnimation::kEnglish;
    if (eng::Node* n = checkEnglish_.get()) n->SetActive(english);
    if (eng::Node* n = checkChinese_.get()) n->SetActive(!english);
}

}  // namespace hexpop
