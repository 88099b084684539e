#pragma once
#include "engine/core/Collider2D.h"

namespace eng {

// An axis-aligned box in the node's local space (it turns and scales with the node).
class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    Shape LocalShape() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
