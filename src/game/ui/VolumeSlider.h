#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace hexpop {

// A horizontal slider of a value from 0 to 1. A press on its track or knob, and the drag that
// follows, set the value from the pointer's place along the track; the fill (child "fill", an
// Image with a horizontal fill amount) and the knob (child "knob") show it. The track is the
// node's own rectangle.
class VolumeSlider : public eng::Behaviour {
public:
    // Called with the new value whenever a press or a drag changes it.
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    // Shows v (clamped to 0..1) without calling onValueChanged.
    void SetValue(float v);
    // The value a pointer at this screen point stands for.
    float ValueAt(eng::Vec2 screen) const;
    bool dragging() const { return dragging_; }

    void Awake() override;
    void Update() override;

private:
    void Change(float v);
    void Show();

    eng::Ref<eng::Image> fill_;
    eng::Ref<eng::Node> knob_;
    float value_ = 1;
    bool dragging_ = false;
};

}  // namespace hexpop
