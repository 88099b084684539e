#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Camera;

// The root of a screen-space UI overlay. Its subtree is laid out in layout pixels (720 x 1280)
// with the origin at the screen centre and y up; a UI node's rectangle is its size() around its
// pivot(). Canvases draw after the world, in order of sortingOrder (equal orders in hierarchy
// order), each above the ones before it. A canvas inside another draws on its own by its order.
//
// Scale: an outermost canvas is drawn at scaleFactor() layout pixels per canvas unit (nested
// canvases share it), its rectangle Screen / scaleFactor() canvas units. With a reference
// height the canvas is that many units tall (the screen's height fitted to it); else, with a
// world camera, 100 canvas units stand for one world unit of that camera while it lives; else
// one unit is one layout pixel.
class Canvas : public Component {
public:
    RenderRole renderRole() const final { return RenderRole::Canvas; }
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;
    static constexpr float kUnitsPerWorldUnit = 100;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // 0: none.
    float referenceHeight() const { return referenceHeight_; }
    void SetReferenceHeight(float h);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float scaleFactor() const;

    // Screen point (layout pixels, origin bottom-left) to the space of an unscaled canvas and back.
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
    // The same for this canvas, at its scale.
    Vec2 ToCanvas(Vec2 screen) const;
    Vec2 ToScreen(Vec2 canvas) const;
    // The outermost canvas above a UI node (the one whose space and scale it is drawn in), or
    // null outside any canvas.
    static const Canvas* Outermost(const Node* n);

    void Awake() override;
    void OnEnable() override;

private:
    void Resize();

    int sortingOrder_ = 0;
    float referenceHeight_ = 0;
    Ref<Camera> worldCamera_;
};

}  // namespace eng
