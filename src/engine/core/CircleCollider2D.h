#pragma once
#include "engine/core/Collider2D.h"

namespace eng {

// A circle; its radius scales with the larger of the node's x and y scale.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    Shape LocalShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
