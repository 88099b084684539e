/*
 * Stores the two colours and marks rendering stale only when a value really changes.
 */
#include "engine/core/Graphic.h"

#include "engine/core/Node.h"

namespace eng {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    Node::TouchRender();
}

void Graphic::SetTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    Node::TouchRender();
}

}  // namespace eng
