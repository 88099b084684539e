/*
 * Resolves the lose panel's star, button and node references and routes both buttons to virtual
 * handlers; InitUI comes last, so an override finds detail already filled.
 */
#include "game/play/LosePanelBase.h"

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void LosePanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::Lose));
    for (int k = 0; k < 3; ++k) detail.stars[k] = b.Node("bg/stars/star" + std::to_string(k + 1));
    detail.btnRestart = b.Node("bg/btnRestart");
    detail.restartButton = b.Button("bg/btnRestart", [this] { OnRestart(); });
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    InitUI();
}

}  // namespace hexpop
