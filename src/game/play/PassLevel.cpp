#include "game/play/PassLevel.h"

namespace hexpop {

void PassLevel::Awake() {
    action = this;
}

// The character's moods come with the level flow; until then the hooks do nothing.
void PassLevel::BubbleReady() {}
void PassLevel::BubbleFire() {}
void PassLevel::CancelFireBubble() {}

void PassLevel::OnDestroy() {
    if (action == this) action = nullptr;
}

}  // namespace hexpop
