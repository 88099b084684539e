#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// Pinches the map container: its scale is multiplied by the pinch factor and kept between the
// shown map's least and most zoom. On the desktop the mouse wheel pinches, kWheelFactor a notch,
// keeping the point under the pointer in place. Ignored when a drag would be (SimpleMove).
class SimpleRotateScale : public eng::Behaviour {
public:
    static constexpr float kWheelFactor = 1.1f;

    void Update() override;
    // Scales by `factor` about a point of the canvas (layout pixels).
    void Pinch(float factor, eng::Vec2 about);
};

}  // namespace hexpop
