/*
 * Carries points between canvas and world in two hops through screen coordinates, each method
 * running the other's path backwards; without a main camera WorldToHud hands back the world's x
 * and y unchanged.
 */
#include "game/play/HudSpace.h"

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"

namespace hexpop {

eng::Vec3 HudSpace::HudToWorld(const eng::Node* hudNode, float z) {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam || !hudNode) return {0, 0, z};
    const eng::Vec3 p = hudNode->position();
    return cam->ScreenToWorldPoint(eng::Canvas::CanvasToScreen({p.x, p.y}), z);
}

eng::Vec2 HudSpace::WorldToHud(eng::Vec3 world) {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return {world.x, world.y};
    return eng::Canvas::ScreenToCanvas(cam->WorldToScreenPoint(world));
}

}  // namespace hexpop
