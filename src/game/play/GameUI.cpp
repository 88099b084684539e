#include "game/play/GameUI.h"

namespace hexpop {

void GameUI::Awake() {
    instance = this;
}

void GameUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The HUD's widgets and windows are built with level play; the requests are recorded.
void GameUI::showWindow(const std::string& wd) {
    lastWindow_ = wd;
}

void GameUI::ShowBubbleCountText() {}

void GameUI::ShowFlyBg(bool show) {}

}  // namespace hexpop
