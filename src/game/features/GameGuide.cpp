#include "game/features/GameGuide.h"

namespace hexpop {

void GameGuide::Awake() {
    Instance = this;
}

void GameGuide::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameGuide::initGuide() {
    ++starts_;
    iGuideStep = 1;
    nextGuide();
}

// No level has a tutorial script yet (they come with the guides), so every level shoots as
// soon as it starts.
void GameGuide::nextGuide() {
    isCanShoot = true;
}

// The tutorial scripts come with the guides; until then a shot moves no script on.
void GameGuide::shootBubble() {}

}  // namespace hexpop
