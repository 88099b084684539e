#include "game/features/GameGuide.h"

namespace hexpop {

void GameGuide::Awake() {
    Instance = this;
}

void GameGuide::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The tutorial scripts come with the guides; until then a shot moves no script on.
void GameGuide::shootBubble() {}

}  // namespace hexpop
