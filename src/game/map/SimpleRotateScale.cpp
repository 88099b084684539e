/*
 * Zooms the map container with the mouse wheel around the pointer. Update turns the wheel movement
 * into a factor, and Pinch applies it within the view's scale limits.
 */
#include "game/map/SimpleRotateScale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Canvas.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "game/map/MapManagerUI.h"
#include "game/map/SimpleMove.h"

namespace hexpop {

void SimpleRotateScale::Update() {
    const float notches = eng::Input::mouseScrollDelta();
    if (notches == 0 || SimpleMove::Blocked()) return;
    // The power makes notches multiply: two notches scale by kWheelFactor squared, and one back
    // undoes one forward.
    Pinch(std::pow(kWheelFactor, notches), eng::Canvas::ScreenToCanvas(eng::Input::mousePosition()));
}

void SimpleRotateScale::Pinch(float factor, eng::Vec2 about) {
    MapManagerUI* view = node()->GetComponent<MapManagerUI>();
    if (!view) return;
    const float s = view->scale();
    const float to = std::clamp(s * factor, view->NowMapSaleMin, view->NowMapSaleMax);
    if (to == s) return;
    // The picture point under `about` stays under it.
    const eng::Vec3 p = node()->localPosition();
    // Uses the clamped scale, not the raw factor. With the pointer at x 100, the container at 40
    // and k = 2, the container moves to 100 - 60 * 2 = -20.
    const float k = to / s;
    const eng::Vec3 moved{about.x - (about.x - p.x) * k, about.y - (about.y - p.y) * k, p.z};
    view->SetScale(to);
    node()->SetLocalPosition(view->Clamp(moved, to));
}

}  // namespace hexpop
