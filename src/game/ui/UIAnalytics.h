#pragma once
#include <string>

#include "game/ui/UIPanelType.h"

namespace hexpop {

// The analytics events of the window systems and the level-quit panel; nothing in the game
// depends on them.
class UIAnalytics {
public:
    static void PanelOpened(UIPanelType type);
    static void LevelEvent(const std::string& event, int level);
};

}  // namespace hexpop
