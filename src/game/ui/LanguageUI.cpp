/*
 * Fills in the language window's texts and marks, and ties both of its bound buttons to closing
 * it.
 */
#include "game/ui/LanguageUI.h"

#include "engine/core/Node.h"
#include "game/data/BaseUIAnimation.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void LanguageUI::OnStart() {
    const PanelBind b(node(), "LanguageUI");
    b.Label("Panel/title", "SettingsBtn5");
    b.Label("Panel/btnEnglish/Text", "LanguageEnglish");
    b.Label("Panel/btnChinese/Text", "LanguageChinese");
    const bool english = BaseUIAnimation::Language == BaseUIAnimation::kEnglish;
    if (eng::Node* n = b.Node("Panel/btnEnglish/check")) n->SetActive(english);
    // A language other than English puts the mark here, so the two marks are set to opposite
    // states.
    if (eng::Node* n = b.Node("Panel/btnChinese/check")) n->SetActive(!english);
    b.Button("Panel/btnClose", [this] { CloseUI(); });
    b.Button("Panel/btnOk", [this] { CloseUI(); });
    b.Label("Panel/btnOk/Text", "NoticeText2");
}

}  // namespace hexpop
