#pragma once

namespace eng {

// Surface response of a collider: friction (0 = ice) and bounciness (0 = no bounce, 1 = keeps
// its speed). Two touching colliders mix them as sqrt(friction a x friction b) and
// max(bounciness a, bounciness b). A value type: colliders sharing a material hold copies.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace eng
