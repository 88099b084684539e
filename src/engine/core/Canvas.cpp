/*
 * Sizes a UI root to the screen and converts points between screen pixels and canvas units.
 * Everything rests on scaleFactor(): changing the reference height or world camera goes through
 * Resize, which refits the node. Awake does the first fit and registers the canvas with the
 * World's EventSystem.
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

Vec2 Canvas::ScreenToCanvas(Vec2 s) {
    return {s.x - Screen::width() / 2, s.y - Screen::height() / 2};
}
Vec2 Canvas::CanvasToScreen(Vec2 c) {
    return {c.x + Screen::width() / 2, c.y + Screen::height() / 2};
}

void Canvas::SetReferenceHeight(float h) {
    referenceHeight_ = h > 0 ? h : 0;
    Resize();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    Resize();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}

// The reference height wins over the camera: 640 on a 1280 screen gives 2, so Resize makes the
// node 360 x 640 units.
float Canvas::scaleFactor() const {
    if (referenceHeight_ > 0) return Screen::height() / referenceHeight_;
    if (const Camera* cam = worldCamera_.get()) return cam->PixelsPerUnit() / kUnitsPerWorldUnit;
    return 1;
}

Vec2 Canvas::ToCanvas(Vec2 s) const {
    return ScreenToCanvas(s) / scaleFactor();
}
Vec2 Canvas::ToScreen(Vec2 c) const {
    return CanvasToScreen(c * scaleFactor());
}

const Canvas* Canvas::Outermost(const Node* n) {
    const Canvas* outer = nullptr;
    // Climbs to the root without stopping at the first match, so the last canvas found is the
    // outermost.
    for (const Node* p = n; p; p = p->parent())
        if (const Canvas* c = p->GetComponent<Canvas>()) outer = c;
    return outer;
}

void Canvas::Resize() {
    if (node()) node()->SetSize(Vec2{Screen::width(), Screen::height()} / scaleFactor());
    Node::TouchRender();
}

void Canvas::Awake() {
    Resize();
    // Pointer events reach the UI through the World's event system.
    if (node()->world()) node()->world()->GetSystem<EventSystem>().AddCanvas(this);
}

void Canvas::OnEnable() {
    Node::TouchRender();
}

}  // namespace eng
