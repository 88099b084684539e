#include "game/ui/UIStacking.h"

#include <algorithm>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"

namespace hexpop {
namespace {

// The canvases of raised screens, in the order they were raised; a screen that went is dropped
// on the next look.
std::vector<eng::Ref<eng::Canvas>>& Raised() {
    static std::vector<eng::Ref<eng::Canvas>> raised;
    return raised;
}

void Prune() {
    auto& r = Raised();
    r.erase(std::remove_if(r.begin(), r.end(), [](const eng::Ref<eng::Canvas>& c) { return !c; }), r.end());
}

// The node's own canvas, made when it has none; a canvas takes the screen's size when it is
// made, so the node keeps the size it had.
eng::Canvas* CanvasOf(eng::Node* n) {
    if (auto* c = n->GetComponent<eng::Canvas>()) return c;
    const eng::Vec2 size = n->size();
    auto* c = n->AddComponent<eng::Canvas>();
    n->SetSize(size);
    return c;
}

}  // namespace

int UIStacking::Raise(eng::Node* root) {
    if (!root) return -1;
    Prune();
    eng::Canvas* own = CanvasOf(root);
    int order = kFirstOrder;
    for (const eng::Ref<eng::Canvas>& c : Raised())
        if (c.get() != own) order = std::max(order, c->sortingOrder() + kStep);
    order = std::min(order, kLastOrder);
    own->SetSortingOrder(order);
    auto& r = Raised();
    r.erase(std::remove(r.begin(), r.end(), eng::Ref<eng::Canvas>(own)), r.end());
    r.emplace_back(own);
    return order;
}

void UIStacking::PlaceUnder(eng::Node* mask, eng::Node* over) {
    if (!mask) return;
    const int order = over ? OrderOf(over) : -1;
    CanvasOf(mask)->SetSortingOrder((order < 0 ? kFirstOrder : order) - 1);
}

eng::Node* UIStacking::Top() {
    Prune();
    eng::Node* top = nullptr;
    int best = -1;
    for (const eng::Ref<eng::Canvas>& c : Raised()) {
        eng::Node* n = c->node();
        if (!n->activeInHierarchy() || n->IsDestroying()) continue;
        if (c->sortingOrder() >= best) {
            best = c->sortingOrder();
            top = n;
        }
    }
    return top;
}

int UIStacking::OrderOf(const eng::Node* root) {
    Prune();
    for (const eng::Ref<eng::Canvas>& c : Raised())
        if (c->node() == root) return c->sortingOrder();
    return -1;
}

}  // namespace hexpop
