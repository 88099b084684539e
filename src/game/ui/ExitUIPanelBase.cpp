/*
 * Binds the exit panel's three buttons, sending both continue and close to OnButton2, then lets
 * the subclass set itself up through InitUI.
 */
#include "game/ui/ExitUIPanelBase.h"

#include "game/ui/PanelBind.h"

namespace hexpop {

void ExitUIPanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::ExitUI));
    b.Button("bg/btnQuit", [this] { OnButton1(); });
    b.Button("bg/btnContinue", [this] { OnButton2(); });
    b.Button("bg/btnClose", [this] { OnButton2(); });
    InitUI();
}

}  // namespace hexpop
