/*
 * Polls the Escape key; a true result tells a caller such as MenuManager::Update that this frame's
 * key press is used up.
 */
#include "game/ui/MapBackKey.h"

#include "engine/core/Input.h"
#include "game/ui/UI.h"

namespace hexpop {

bool MapBackKey::Handle() {
    if (!eng::Input::GetKeyDown(eng::Key::Escape)) return false;
    UI& ui = UI::Instance();
    if (ui.GetPanelCount() > 0) {
        ui.ClosePanel(true, false);
    } else {
        ReturnClick();
    }
    return true;
}

void MapBackKey::ReturnClick() {
    UI::Instance().OpenPanel(UIPanelType::ExitUI);
}

}  // namespace hexpop
