/*
 * Turns the shared back key handler's result into whether the key was pressed, and opens the exit
 * panel.
 */
#include "game/ui/MapBackKey.h"

#include "game/ui/BackKey.h"
#include "game/ui/UI.h"

namespace hexpop {

bool MapBackKey::Handle() {
    return BackKey::Handle(BackKey::Scene::Map) != BackKey::Result::None;
}

void MapBackKey::ReturnClick() {
    UI::Instance().OpenPanel(UIPanelType::ExitUI);
}

}  // namespace hexpop
