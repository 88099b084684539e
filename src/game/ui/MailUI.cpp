/*
 * Fills the mail window with test rows when bTestMail is set and otherwise shows the empty notice.
 * The count_ built in Start decides which.
 */
#include "game/ui/MailUI.h"

#include "game/data/BaseUIAnimation.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SettingPanelUI.h"

namespace hexpop {

void MailUI::Awake() {
    action = this;
}

void MailUI::OnDestroy() {
    if (action == this) action = nullptr;
}

void MailUI::Start() {
    const PanelBind b(node(), "MailUI");
    b.Label("title", "MailTitle");
    eng::Node* list = b.Node("list");
    count_ = 0;
    if (bTestMail && list) {
        for (int i = 0; i < kTestEntries; ++i) {
            eng::Node* row = eng::Instantiate(kRowTemplate, list);
            // Stops at the first row that cannot be built, so count_ holds only rows that exist.
            if (!row) break;
            // Rows sit 110 units apart downwards: 0, -110, -220.
            row->SetLocalPosition({0, -110.0f * i, 0});
            if (auto* t = row->GetComponentInChildren<eng::Text>(true))
                BaseUIAnimation::SetLanguageFont("MailItem", t, std::to_string(i + 1));
            ++count_;
        }
    }
    if (eng::Node* empty = b.Node("empty")) empty->SetActive(count_ == 0);
    b.Label("empty", "MailEmpty");
    // Comes last, once count_ is final.
    if (SettingPanelUI::action) SettingPanelUI::action->ShowMailCount();
}

}  // namespace hexpop
