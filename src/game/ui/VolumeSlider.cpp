/*
 * Maps the pointer's place along a track to a value and draws it back as fill and knob. Update
 * decides whether a press belongs to this slider, ValueAt converts the pointer, and Change stores,
 * shows and reports the result; SetValue skips the report.
 */
#include "game/ui/VolumeSlider.h"

#include <algorithm>

#include "engine/core/Canvas.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"

namespace hexpop {

void VolumeSlider::Awake() {
    if (eng::Node* f = node()->FindChild("fill")) fill_ = f->GetComponent<eng::Image>();
    knob_ = node()->FindChild("knob");
    Show();
}

void VolumeSlider::SetValue(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    Show();
}

void VolumeSlider::Show() {
    if (eng::Image* f = fill_.get()) f->SetFillAmount(value_);
    if (eng::Node* k = knob_.get()) {
        const float w = node()->size().x;
        const eng::Vec3 p = k->localPosition();
        // Local x is measured from the track's centre: a value of 0.75 on a track 200 wide puts
        // the knob at 50.
        k->SetLocalPosition({(value_ - 0.5f) * w, p.y, p.z});
    }
}

float VolumeSlider::ValueAt(eng::Vec2 screen) const {
    const eng::Canvas* outer = eng::Canvas::Outermost(node());
    const eng::Node* root = outer ? outer->node() : nullptr;
    const eng::Vec2 canvas = outer ? outer->ToCanvas(screen) : eng::Canvas::ScreenToCanvas(screen);
    const eng::Vec2 world = root ? root->worldMatrix().Apply(canvas) : canvas;
    const float x = node()->InverseTransformPoint(world).x;
    const float w = node()->size().x;
    // The inverse of Show: x 50 of 200 gives 0.75. Without a width the current value is returned
    // instead of dividing by zero.
    return w > 0 ? std::clamp(x / w + 0.5f, 0.0f, 1.0f) : value_;
}

void VolumeSlider::Change(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    Show();
    if (onValueChanged) onValueChanged(value_);
}

void VolumeSlider::Update() {
    const eng::Vec2 at = eng::Input::mousePosition();
    if (eng::Input::GetMouseButtonDown(0)) {
        // Only a press that lands on this slider (nothing drawn above it) starts a drag.
        const eng::EventSystem* es = eng::EventSystem::current();
        const eng::Graphic* hit = es ? es->Raycast(at) : nullptr;
        dragging_ = false;
        // The hit may be a child such as the knob, so its parents are searched too.
        for (const eng::Node* n = hit ? hit->node() : nullptr; n; n = n->parent())
            if (n == node()) dragging_ = true;
    }
    // The release frame still counts, so dragging_ is cleared after this line.
    if (dragging_ && (eng::Input::GetMouseButton(0) || eng::Input::GetMouseButtonUp(0))) Change(ValueAt(at));
    if (eng::Input::GetMouseButtonUp(0)) dragging_ = false;
}

}  // namespace hexpop
