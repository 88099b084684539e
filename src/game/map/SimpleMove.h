#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hexpop {

// Drags the map container with the finger (the mouse): the container follows the pointer's
// movement of each frame. A movement of kDisarmPixels or more on either axis in one frame, or
// kTapSlopPixels in all since the press, disarms the level buttons' taps until the finger is
// lifted. After every frame the container is kept inside the picture (MapManagerUI::Clamp).
// A drag starts only on the map (its buttons or the empty map), never on the heads-up elements,
// and is ignored while the marker walks or any screen is up.
class SimpleMove : public eng::Behaviour {
public:
    static constexpr float kDisarmPixels = 3;    // layout pixels in one frame
    static constexpr float kTapSlopPixels = 12;  // layout pixels since the press

    void Update() override;
    // No drag now: the marker walks, a panel, window or the drawer is up, or a heads-up element
    // is pressed.
    static bool Blocked();
    bool dragging() const { return dragging_; }

private:
    bool dragging_ = false;
    eng::Vec2 last_{}, pressAt_{};
};

}  // namespace hexpop
