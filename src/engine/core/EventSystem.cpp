#include "engine/core/EventSystem.h"

#include <algorithm>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"

namespace eng {

Button* EventSystem::pressedButton() const {
    return pressed_.get();
}

EventSystem* EventSystem::current() {
    return World::HasCurrent() ? World::Current().FindSystem<EventSystem>() : nullptr;
}

void EventSystem::FrameBegin() {
    for (const InputEvent& e : World::Current().input().events()) HandlePointer(e);
}

void EventSystem::HandlePointer(const InputEvent& e) {
    using T = InputEvent::Type;
    if (e.type != T::PointerDown && e.type != T::PointerMove && e.type != T::PointerUp) return;
    pointer_ = {e.x, e.y};
    // Moves matter only while a button is held down.
    if (e.type == T::PointerMove && !pressed_) return;
    Button* over = ButtonFor(Raycast(pointer_));
    switch (e.type) {
        case T::PointerDown:
            if (Button* old = pressed_.get()) old->PointerUp(false);
            pressed_ = over;
            if (over) over->PointerDown();
            if (over && !over->isPressed()) pressed_.reset();
            break;
        case T::PointerMove:
            if (Button* b = pressed_.get()) b->PointerOver(over == b);
            break;
        case T::PointerUp:
            if (Button* b = pressed_.get()) {
                pressed_.reset();
                b->PointerUp(over == b);
            }
            break;
        default:
            break;
    }
}

void EventSystem::Collect(const Node* n, int canvas, const Node* root, std::vector<CanvasHits>& out) const {
    if (!n->activeSelf()) return;
    const size_t nc = n->ComponentCount();
    for (size_t i = 0; i < nc; ++i) {
        const Component* c = n->ComponentAt(i);
        if (!c->enabled()) continue;
        if (const auto* cv = dynamic_cast<const Canvas*>(c)) {
            const float scale = canvas < 0 ? cv->scaleFactor() : out[canvas].scale;
            if (canvas < 0) root = n;
            canvas = static_cast<int>(out.size());
            out.push_back({cv, {}, scale});
        } else if (const auto* g = dynamic_cast<const CanvasGroup*>(c); g && !g->blocksRaycasts()) {
            return;
        }
    }
    if (canvas >= 0) {
        for (size_t i = 0; i < nc; ++i) {
            const auto* g = dynamic_cast<const Graphic*>(n->ComponentAt(i));
            if (g && g->enabled() && g->IsUi() && g->raycastTarget())
                out[canvas].graphics.push_back({g, root});
        }
    }
    for (size_t i = 0; i < n->ChildCount(); ++i) Collect(n->Child(i), canvas, root, out);
}

Graphic* EventSystem::Raycast(Vec2 screen) const {
    if (!World::HasCurrent()) return nullptr;
    World& w = World::Current();
    std::vector<CanvasHits> canvases;
    for (const Node* r : {w.sceneRoot(), w.persistentRoot()})
        for (size_t i = 0; i < r->ChildCount(); ++i) Collect(r->Child(i), -1, nullptr, canvases);
    std::vector<size_t> order(canvases.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return canvases[a].canvas->sortingOrder() < canvases[b].canvas->sortingOrder();
    });
    for (auto ci = order.rbegin(); ci != order.rend(); ++ci) {
        const Vec2 canvasPoint = Canvas::ScreenToCanvas(screen) / canvases[*ci].scale;
        const auto& list = canvases[*ci].graphics;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const Node* n = it->graphic->node();
            const Vec2 inRoot = it->root->worldMatrix().Apply(canvasPoint);
            const Vec2 local = n->InverseTransformPoint(inRoot);
            const Rect r = Image::LocalRect(n);
            if (r.w > 0 && r.h > 0 && r.Contains(local)) return const_cast<Graphic*>(it->graphic);
        }
    }
    return nullptr;
}

Button* EventSystem::ButtonFor(const Graphic* g) {
    for (const Node* n = g ? g->node() : nullptr; n; n = n->parent()) {
        const size_t nc = n->ComponentCount();
        for (size_t i = 0; i < nc; ++i)
            if (auto* b = dynamic_cast<Button*>(n->ComponentAt(i)); b && b->enabled()) return b;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const {
    if (!World::HasCurrent()) return false;
    return Raycast(World::Current().input().pointerPosition()) != nullptr;
}

}  // namespace eng
