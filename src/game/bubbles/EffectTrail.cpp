/*
 * Takes the heading of the parent's movement since the last counted step, less 90 degrees, as the
 * node's rotation.
 */
#include "game/bubbles/EffectTrail.h"

#include <cmath>

#include "engine/core/Node.h"

namespace hexpop {

void EffectTrail::LateUpdate() {
    eng::Node* parent = node()->parent();
    if (!parent) return;
    const eng::Vec2 p = parent->position().xy();
    if (!seen_) {
        seen_ = true;
        last_ = p;
        return;
    }
    const eng::Vec2 d = p - last_;
    // last_ stays put here, so tiny steps add up until they count.
    if (std::fabs(d.x) < kMinStep && std::fabs(d.y) < kMinStep) return;
    last_ = p;
    const float heading = std::atan2(d.y, d.x) / eng::kDeg2Rad;
    node()->SetRotation(heading - 90.0f);
}

}  // namespace hexpop
