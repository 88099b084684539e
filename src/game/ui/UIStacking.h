#pragma once
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The drawing and tapping order of the screens that open over a scene: panels of the panel
// stack, windows of the window manager and windows opened by name. Each one, when it opens,
// gets a canvas of its own ordered above every screen still open, so a requested screen always
// opens on top of what is there; the shared dimming mask goes just below the panel it dims.
class UIStacking {
public:
    // Orders of raised screens: above the scenes' canvases (0, the windows' keeper 10), below
    // the loading overlay (100); a toast and the host's dialogs stand higher still.
    static constexpr int kFirstOrder = 20;
    static constexpr int kLastOrder = 90;
    static constexpr int kStep = 2;

    // Draws `root` above every raised screen that is still open (its size is kept); returns the
    // order it got.
    static int Raise(eng::Node* root);
    // Draws `mask` just below the raised screen `over` (at the first order when `over` is not
    // raised).
    static void PlaceUnder(eng::Node* mask, eng::Node* over);
    // The raised screen drawn on top: the live, active one of the highest order; null when no
    // raised screen is open.
    static eng::Node* Top();
    // The order `root` was raised to, or -1.
    static int OrderOf(const eng::Node* root);
};

}  // namespace hexpop
