/*
 * Stores a box size and hands it to the collider base as a local shape.
 */
#include "engine/core/BoxCollider2D.h"

namespace eng {

void BoxCollider2D::SetSize(Vec2 s) {
    size_ = s;
    ShapeChanged();
}

Collider2D::Shape BoxCollider2D::LocalShape() const {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.size = size_;
    return s;
}

}  // namespace eng
