/*
 * Fills the labels named by the template, then makes whichever of the two buttons exist close the
 * top panel and carry on with the queue.
 */
#include "game/ui/SimplePanel.h"

#include "engine/core/Node.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void SimplePanel::Start() {
    const PanelBind b(node(), UIPanelTypeName(GetUIPanelType()));
    for (const auto& [path, key] : labels) b.Label(path, key);
    for (const char* button : {"bg/btnClose", "bg/btnOk"}) {
        if (node()->Find(button)) b.Button(button, [] { UI::Instance().ClosePanel(true, false); });
    }
}

}  // namespace hexpop
