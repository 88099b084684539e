/*
 * Maps points both ways through screen coordinates, the step that the canvas and the camera share.
 * Both methods use the canvas of the live GameUI, so its scaling is taken into account, and fall
 * back to the static eng::Canvas conversions when there is none.
 */
#include "game/play/HudSpace.h"

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "game/play/GameUI.h"

namespace hexpop {

namespace {

// The HUD's canvas (it may be scaled on a tall screen), or null.
const eng::Canvas* HudCanvas() {
    const GameUI* ui = GameUI::instance;
    const eng::Node* c = ui ? ui->canvas.get() : nullptr;
    return c ? c->GetComponent<eng::Canvas>() : nullptr;
}

}  // namespace

eng::Vec3 HudSpace::HudToWorld(const eng::Node* hudNode, float z) {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam || !hudNode) return {0, 0, z};
    const eng::Vec3 p = hudNode->position();
    const eng::Canvas* hud = HudCanvas();
    return cam->ScreenToWorldPoint(hud ? hud->ToScreen({p.x, p.y}) : eng::Canvas::CanvasToScreen({p.x, p.y}),
                                   z);
}

eng::Vec2 HudSpace::WorldToHud(eng::Vec3 world) {
    const eng::Camera* cam = eng::Camera::main();
    // Without a camera the x and y pass through unchanged.
    if (!cam) return {world.x, world.y};
    const eng::Vec2 s = cam->WorldToScreenPoint(world);
    const eng::Canvas* hud = HudCanvas();
    return hud ? hud->ToCanvas(s) : eng::Canvas::ScreenToCanvas(s);
}

}  // namespace hexpop
