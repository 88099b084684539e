/*
 * Fills the help window with its texts, puts the minutes of a growth tick into the explanation,
 * and wires both buttons to close it; when the garden is closed it does none of this.
 */
#include "game/features/HuaHelpUI.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/features/HuaGame.h"
#include "game/rules/HuaTables.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void HuaHelpUI::OnStart() {
    if (!HuaGame::CheckOpen()) return;
    const PanelBind b(node(), "HuaHelpUI");
    b.Label("Panel/title", "HuaHelpTitle");
    // A failed table read costs only the explanation: the buttons are bound afterwards, so the
    // window can still be closed.
    try {
        b.Label("Panel/Text", "HuaHelpText", std::to_string(HuaTables::Config(HuaTables::kTickMinutesRow)));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("HuaHelpUI: ") + e.what());
    }
    b.Label("Panel/btnOk/Text", "NoticeText2");
    b.Button("Panel/btnClose", [this] { CloseUI(); });
    b.Button("Panel/btnOk", [this] { CloseUI(); });
}

}  // namespace hexpop
