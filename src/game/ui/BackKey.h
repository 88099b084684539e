#pragma once

namespace hexpop {

// A screen opened by name that has its own answer to the back key (its close or continue
// button). Screens without one ignore the key while they are on top.
class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    // The back key reached this screen, the top-most one.
    virtual void OnBackKey() = 0;
};

// The back key (Escape on the desktop), one action per press, always on the top-most screen:
// a host dialog answers no; then the large tutorial window and panel, then the small ones, are
// closed; otherwise the screen drawn on top acts (a panel closes, a window of the window manager
// closes, a window opened by name gives its own answer); with nothing open the scene decides (a
// level pauses, the map opens the exit panel).
class BackKey {
public:
    enum class Scene { Level, Map, Other };
    enum class Result { None, HostDialog, Guide, Panel, Window, Named, Ignored, Pause, Exit };

    // Acts when this frame's back key was pressed.
    static Result Handle(Scene scene);
    // One press of the back key.
    static Result Press(Scene scene);
};

}  // namespace hexpop
