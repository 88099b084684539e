/*
 * Supplies a circle to the collider base, which re-applies it after each radius change.
 */
#include "engine/core/CircleCollider2D.h"

namespace eng {

void CircleCollider2D::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

Collider2D::Shape CircleCollider2D::LocalShape() const {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.radius = radius_;
    return s;
}

}  // namespace eng
