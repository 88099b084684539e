/*
 * Turns the frame's pointer events into presses and releases of buttons. FrameBegin passes each
 * event to HandlePointer, which raycasts for the top graphic and lets ButtonFor climb from it to a
 * button. Raycast asks OutermostCanvases where to start, has Collect flatten each subtree into one
 * list per canvas in hierarchy order, and searches those lists backwards. pressed_ links a press
 * to its later moves and release, so events must be handled in the order they came.
 */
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
    // Moves with no button held leave before the raycast, which walks whole canvas subtrees.
    if (e.type != T::PointerDown && e.type != T::PointerMove && e.type != T::PointerUp) return;
    pointer_ = {e.x, e.y};
    // Moves matter only while a button is held down.
    if (e.type == T::PointerMove && !pressed_) return;
    Button* over = ButtonFor(Raycast(pointer_));
    switch (e.type) {
        case T::PointerDown:
            // A second press with no release between them lets the old button go with false, the
            // value a release away from it gives.
            if (Button* old = pressed_.get()) old->PointerUp(false);
            pressed_ = over;
            if (over) over->PointerDown();
            // A button that does not report itself pressed after PointerDown is forgotten, so it
            // gets no later move or release.
            if (over && !over->isPressed()) pressed_.reset();
            break;
        case T::PointerMove:
            if (Button* b = pressed_.get()) b->PointerOver(over == b);
            break;
        case T::PointerUp:
            if (Button* b = pressed_.get()) {
                // Cleared before the call, so whatever PointerUp runs already sees no button held,
                // and a press started from there is not wiped afterwards.
                pressed_.reset();
                b->PointerUp(over == b);
            }
            break;
        default:
            break;
    }
}

// Walks depth first, a node before its children. `canvas` is an index into `out`, -1 until the
// first canvas is met; an index stays valid when push_back moves the elements, where a pointer
// would not.
void EventSystem::Collect(const Node* n, int canvas, const Node* root, std::vector<CanvasHits>& out) const {
    if (!n->activeSelf()) return;
    const size_t nc = n->ComponentCount();
    for (size_t i = 0; i < nc; ++i) {
        const Component* c = n->ComponentAt(i);
        if (!c->enabled()) continue;
        const Component::RenderRole role = c->renderRole();
        if (role == Component::RenderRole::Canvas) {
            const auto* cv = static_cast<const Canvas*>(c);
            // A nested canvas takes over the scale and root of the outermost one, so its graphics
            // are tested in the same coordinates.
            const float scale = canvas < 0 ? cv->scaleFactor() : out[canvas].scale;
            if (canvas < 0) root = n;
            canvas = static_cast<int>(out.size());
            out.push_back({cv, {}, scale});
        } else if (role == Component::RenderRole::CanvasGroup &&
                   !static_cast<const CanvasGroup*>(c)->blocksRaycasts()) {
            // Drops the node's own graphics too, since they are gathered only after this loop.
            return;
        }
    }
    // A second pass, so that a graphic placed before the Canvas among the node's components still
    // lands in that canvas's list.
    if (canvas >= 0) {
        for (size_t i = 0; i < nc; ++i) {
            const Component* c = n->ComponentAt(i);
            if (c->renderRole() != Component::RenderRole::Graphic) continue;
            const auto* g = static_cast<const Graphic*>(c);
            if (g->enabled() && g->IsUi() && g->raycastTarget()) out[canvas].graphics.push_back({g, root});
        }
    }
    // Index and root go down by value: siblings after a nested canvas add to the outer list again.
    for (size_t i = 0; i < n->ChildCount(); ++i) Collect(n->Child(i), canvas, root, out);
}

Graphic* EventSystem::Raycast(Vec2 screen) const {
    if (!World::HasCurrent()) return nullptr;
    std::vector<CanvasHits> canvases;
    for (const Canvas* c : OutermostCanvases()) Collect(c->node(), -1, nullptr, canvases);
    std::vector<size_t> order(canvases.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The sort is stable, so equal sorting orders keep the order of collection. Orders 5, 0, 5
    // give the indices 1, 0, 2, and the loop below tries 2, then 0, then 1.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return canvases[a].canvas->sortingOrder() < canvases[b].canvas->sortingOrder();
    });
    for (auto ci = order.rbegin(); ci != order.rend(); ++ci) {
        // Dividing by the scale gives units of the root canvas: at scale 2, (200, 100) becomes
        // (100, 50). The root's matrix then takes the point to world space, and the graphic's node
        // brings it into its own space.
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

void EventSystem::AddCanvas(Canvas* canvas) {
    for (const Ref<Canvas>& c : canvases_)
        if (c.get() == canvas) return;
    canvases_.emplace_back(canvas);
}

std::vector<const Canvas*> EventSystem::OutermostCanvases() const {
    // Destroyed canvases are removed first, which lets the loop below use each reference without a
    // null check.
    canvases_.erase(
        std::remove_if(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& c) { return !c; }),
        canvases_.end());
    // Each with its place in the hierarchy: the root it is under, then the sibling index of
    // each node on the way down.
    struct Place {
        const Canvas* canvas;
        std::vector<int> path;
    };
    std::vector<Place> found;
    const World& w = World::Current();
    for (const Ref<Canvas>& ref : canvases_) {
        const Canvas* c = ref.get();
        const Node* n = c->node();
        if (!c->enabled() || !n || !n->activeInHierarchy() || n->world() != &w) continue;
        bool outer = true;
        std::vector<int> path;
        const Node* p = n;
        for (; p->parent(); p = p->parent()) {
            path.push_back(p->SiblingIndex());
            // The canvas's own node only adds its index: its own Canvas would otherwise count as
            // an outer one, and Collect looks at a group placed there.
            if (p == n) continue;
            for (size_t i = 0; i < p->ComponentCount() && outer; ++i) {
                const Component* k = p->ComponentAt(i);
                if (!k->enabled()) continue;
                if (k->renderRole() == Component::RenderRole::Canvas) outer = false;
                if (k->renderRole() == Component::RenderRole::CanvasGroup &&
                    !static_cast<const CanvasGroup*>(k)->blocksRaycasts())
                    outer = false;
            }
        }
        // The climb ended at the topmost node; a canvas under neither of this World's two roots is
        // left out.
        if (!outer || (p != w.sceneRoot() && p != w.persistentRoot())) continue;
        // Collected from the canvas upwards, the path is reversed to compare from the root down:
        // {0, 2, 1} sorts before {0, 3}, and both before anything under the persistent root.
        path.push_back(p == w.sceneRoot() ? 0 : 1);
        std::reverse(path.begin(), path.end());
        found.push_back({c, std::move(path)});
    }
    std::sort(found.begin(), found.end(), [](const Place& a, const Place& b) { return a.path < b.path; });
    std::vector<const Canvas*> out;
    out.reserve(found.size());
    for (const Place& f : found) out.push_back(f.canvas);
    return out;
}

// A disabled button does not stop the climb, so a hit on it can reach an enabled button further
// up. A null graphic gives null.
Button* EventSystem::ButtonFor(const Graphic* g) {
    for (const Node* n = g ? g->node() : nullptr; n; n = n->parent()) {
        const size_t nc = n->ComponentCount();
        for (size_t i = 0; i < nc; ++i)
            if (auto* b = dynamic_cast<Button*>(n->ComponentAt(i)); b && b->enabled()) return b;
    }
    return nullptr;
}

// Runs a full raycast on every call, and a target without a button counts as well.
bool EventSystem::IsPointerOverGameObject() const {
    if (!World::HasCurrent()) return false;
    return Raycast(World::Current().input().pointerPosition()) != nullptr;
}

}  // namespace eng
