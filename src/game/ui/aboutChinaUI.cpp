/*
 * Fills the about window's texts, passing HEXPOP_VERSION along with the "AboutText" label, and
 * lets both of its buttons close the window.
 */
#include "game/ui/aboutChinaUI.h"

#include "game/ui/PanelBind.h"

namespace hexpop {

void aboutChinaUI::OnStart() {
    const PanelBind b(node(), "aboutChinaUI");
    b.Label("Panel/title", "AboutTitle");
    b.Label("Panel/Text", "AboutText", HEXPOP_VERSION);
    b.Button("Panel/btnClose", [this] { CloseUI(); });
    b.Button("Panel/btnOk", [this] { CloseUI(); });
    b.Label("Panel/btnOk/Text", "NoticeText2");
}

}  // namespace hexpop
