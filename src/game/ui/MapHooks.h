#pragma once
#include <functional>

namespace hexpop {

// What the window systems and the scene flow ask of the map scene. The map's components
// install their entry when they start and clear it when they go; an empty entry is a map
// that is not there.
struct MapHooks {
    // Fold the lower-right side menu (`rightdown`).
    static inline std::function<void()> CloseRightMenu;
    // Redraw the invitation marker after a window opened or closed.
    static inline std::function<void()> RefreshInviteMarker;
    // Forget the last tap of the double-tap zoom.
    static inline std::function<void()> ResetDoubleTap;
    // Hide the map's heads-up elements while the loading overlay covers the screen.
    static inline std::function<void()> HideMapUI;
    // Open the level window of the selected level (LevelManager::iNowSelectLevelIndex), as the
    // map does after an unlock (PayManager.OpenSignOrPlay), when no screen is in the way.
    static inline std::function<void()> OpenLevelWindow;

    // A heads-up element of the map is pressed (MapUI.bClickUI): the map does not drag then.
    static inline bool bClickUI = false;

    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};

}  // namespace hexpop
