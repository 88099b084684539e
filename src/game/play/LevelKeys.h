#pragma once
#include "engine/core/Component.h"

namespace eng {
class Node;
}

namespace hexpop {

// The desktop keys of a level besides the aim: Tab swaps the shot bubbles, 1, 2 and 3 use the
// in-level boosters, P pauses and continues. Each key is a tap on its control: it acts only
// where a tap would reach that control (nothing drawn over it), so every gate of the tap holds.
// Escape is the back key (BackKey), handled by the HUD.
class LevelKeys : public eng::Behaviour {
public:
    void Update() override;

    // A tap on the HUD button at `button` (its onClick when the tap would reach it); true when it
    // acted.
    static bool TapButton(eng::Node* button);
    // A tap on the swap control; true when it swapped.
    static bool TapSwap();
    // P: the pause window on top closes, and with nothing open the level pauses.
    static void TogglePause();
};

}  // namespace hexpop
