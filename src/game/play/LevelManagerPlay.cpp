#include "game/data/LevelManager.h"
#include "game/play/PassLevel.h"

namespace hexpop {

bool LevelManager::CheckBubble() const {
    if (PassLevel* flow = PassLevel::action; flow && flow->bWin) return false;
    return iBubbleCount > 0;
}

// The HUD refresh and the low-shots warnings come with the HUD.
void LevelManager::CutBubble() {
    bstartbubble = true;
    iBubbleCount -= 1;
}

}  // namespace hexpop
