#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// The root of a screen-space UI overlay. Its subtree is laid out in layout pixels (720 x 1280)
// with the origin at the screen centre and y up; a UI node's rectangle is its size() around its
// pivot(). Canvases draw after the world, in order of sortingOrder (equal orders in hierarchy
// order), each above the ones before it. A canvas inside another draws on its own by its order.
class Canvas : public Component {
public:
    RenderRole renderRole() const final { return RenderRole::Canvas; }
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // Screen point (layout pixels, origin bottom-left) to canvas space and back.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);

    void Awake() override;
    void OnEnable() override;

private:
    int sortingOrder_ = 0;
};

}  // namespace eng
