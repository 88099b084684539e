#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hexpop {

// The launcher's swap control: a press on one of its colliders (on its node or below it) that
// is not over the user interface swaps the shot queue (BubbleSpawner::ChangeBubble).
class ChangeBubble : public eng::Behaviour {
public:
    // A press at world point p: swaps and returns true when p lies on the control.
    bool Press(eng::Vec2 p);

    void Update() override;
};

}  // namespace hexpop
