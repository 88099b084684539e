// Level play's shot budget: the HUD and the level flow follow through LevelManager::Hooks.
#include "game/data/LevelManager.h"

namespace hexpop {

bool LevelManager::CheckBubble() const {
    if (Hooks.bWin && Hooks.bWin()) return false;
    return iBubbleCount > 0;
}

void LevelManager::CutBubble() {
    bstartbubble = true;
    iBubbleCount -= 1;
    if (Hooks.ShotSpent) Hooks.ShotSpent();
}

}  // namespace hexpop
