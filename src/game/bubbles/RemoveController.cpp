#include "game/bubbles/RemoveController.h"

namespace hexpop {

void RemoveController::Awake() {
    Instance = this;
    bwhileturestart = false;
}

void RemoveController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The removal rules, the spiders and the flying elf are built with level play; until then a
// landed shot stays where it snapped and nothing acts between shots.
void RemoveController::CheckRemove(BubbleObj* bubble, const std::string& mkey) {}

void RemoveController::Playzhizhu() {}

void RemoveController::MoveNextBubble() {
    if (!bMoveNextBubble) return;
    bMoveNextBubble = false;
}

}  // namespace hexpop
