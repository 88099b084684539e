/*
 * Runs the language panel: both language buttons go through Choose, which switches the language
 * and then redraws the marks. The marks are read from BaseUIAnimation's language, so the panel
 * holds no copy of the choice that could go stale.
 */
#include "game/ui/yuyanPanel.h"

#include "engine/core/Node.h"
#include "game/data/BaseUIAnimation.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UISound.h"

namespace hexpop {

void yuyanPanel::Awake() {
    panel = this;
}

void yuyanPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void yuyanPanel::InitUI() {
    const PanelBind b(node(), "yuyanPanel");
    b.Label("bg/title", "SettingsBtn5");
    b.Label("bg/btnEnglish/Text", "LanguageEnglish");
    b.Label("bg/btnChinese/Text", "LanguageChinese");
    ShowMarks();
}

void yuyanPanel::OnEnglish() {
    Choose(BaseUIAnimation::kEnglish);
}

void yuyanPanel::OnChinese() {
    Choose(BaseUIAnimation::kChinese);
}

void yuyanPanel::Choose(const char* language) {
    UISound::Play("ButtonClick");
    BaseUIAnimation::SwitchLanguage(language);
    ShowMarks();
}

void yuyanPanel::ShowMarks() {
    // One test drives both marks, so a language other than English marks Chinese.
    const bool english = BaseUIAnimation::Language == BaseUIAnimation::kEnglish;
    if (detail.checkEnglish) detail.checkEnglish->SetActive(english);
    if (detail.checkChinese) detail.checkChinese->SetActive(!english);
}

}  // namespace hexpop
