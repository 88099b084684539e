#pragma once

namespace hexpop {

// The back key on the map: it closes the top panel when one is open (the exit panel too),
// otherwise it opens the exit panel.
class MapBackKey {
public:
    // Acts on this frame's back key; true when it was pressed.
    static bool Handle();
    // The map's back action with no panel open: the exit panel.
    static void ReturnClick();
};

}  // namespace hexpop
