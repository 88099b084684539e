/*
 * Sets up the root of a UI overlay and converts between screen and canvas points. Awake sizes the
 * node to the screen and makes sure that the World has an EventSystem.
 */
#include "engine/core/Canvas.h"

#include "engine/core/Camera.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace eng {

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    Node::TouchRender();
}

// Moves the origin from the bottom left to the centre: on a 720 x 1280 screen, (0, 0) becomes
// (-360, -640).
Vec2 Canvas::ScreenToCanvas(Vec2 s) {
    return {s.x - Screen::width() / 2, s.y - Screen::height() / 2};
}
Vec2 Canvas::CanvasToScreen(Vec2 c) {
    return {c.x + Screen::width() / 2, c.y + Screen::height() / 2};
}

void Canvas::Awake() {
    node()->SetSize({Screen::width(), Screen::height()});
    // Pointer events reach the UI through the World's event system.
    if (node()->world()) node()->world()->GetSystem<EventSystem>();
}

void Canvas::OnEnable() {
    Node::TouchRender();
}

}  // namespace eng
