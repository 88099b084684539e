/*
 * Stores a graphic's two colours; setting an equal value returns early, so Node::TouchRender runs
 * only on a real change.
 */
#include "engine/core/Graphic.h"

#include "engine/core/Node.h"
#include "engine/core/RenderCommand.h"

namespace eng {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    Node::TouchRender();
}

uint64_t Graphic::DrawKey(uint64_t h) const {
    h = HashValue(h, color_);
    return HashValue(h, tint_);
}

void Graphic::SetTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    Node::TouchRender();
}

}  // namespace eng
