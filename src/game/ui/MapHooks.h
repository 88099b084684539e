#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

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

    // Opens one of the map's windows by name ("SettingsWindow", "PlayWindow"); whether it
    // opened.
    static inline std::function<bool(const std::string& name)> ShowWindow;
    // The map's cover fades in over the seconds given (before a level starts), returning them;
    // and hides again.
    static inline std::function<float(float seconds)> FadeCoverIn;
    static inline std::function<void()> HideCover;
    // The map's lives, gold and diamond counters show the profile again.
    static inline std::function<void()> RefreshCounters;

    // A heads-up element of the map is pressed (MapUI.bClickUI): the map does not drag then.
    static inline bool bClickUI = false;
    // Screens the map opens once it shows (development and screenshots, and the notice after a
    // level that could not be built): panel or window type names, "Leftdown",
    // "SettingPanelUI[:tab]".
    static inline std::vector<std::string> OpenOnStart;
    // Scenes that --open can name on the map ("HuaScene"), each given the names that follow it
    // to open there; the scene's owner installs its entry.
    static inline std::map<std::string, std::function<void(std::vector<std::string> rest)>> OpenScenes;

    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};

}  // namespace hexpop
