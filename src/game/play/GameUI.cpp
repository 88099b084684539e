#include "game/play/GameUI.h"

#include "game/ui/Util.h"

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

bool GameUI::CheckOpenUI() { return Util::GetNowOpenUI(); }

void GameUI::ShowFlyBg(bool show) {}

}  // namespace hexpop
