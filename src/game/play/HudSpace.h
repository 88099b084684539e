#pragma once
#include "engine/core/Math.h"

namespace eng {
class Node;
}

namespace hexpop {

// Conversions between the HUD canvas (layout pixels, origin at the screen centre) and the world
// seen by the main camera, for objects that travel between the board and the HUD.
class HudSpace {
public:
    // The world point under a HUD node's position, at depth z (the origin without a camera).
    static eng::Vec3 HudToWorld(const eng::Node* hudNode, float z);
    // The HUD point over a world position.
    static eng::Vec2 WorldToHud(eng::Vec3 world);
};

}  // namespace hexpop
