#pragma once

namespace hexpop {

// The back key on the map: it acts on the top-most screen (a panel or window closes, the exit
// panel too), and with nothing open it opens the exit panel.
class MapBackKey {
public:
    // Acts on this frame's back key; true when it was pressed.
    static bool Handle();
    // The map's back action with no panel open: the exit panel.
    static void ReturnClick();
};

}  // namespace hexpop
