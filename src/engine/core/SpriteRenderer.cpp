/*
 * Holds the settings of one world picture and turns them into a single draw command, a plain quad
 * or a 9-slice. Setters that change a value, and enabling or disabling, report it through
 * Node::TouchRender, while setting an equal value does nothing. DrawKey folds what Draw uses into
 * a hash, so a new setting that affects drawing belongs in the setter, in Draw and in the key.
 */
#include "engine/core/SpriteRenderer.h"

#include "engine/core/Node.h"
#include "engine/core/RenderList.h"

namespace eng {
void SpriteRenderer::SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    Node::TouchRender();
}
void SpriteRenderer::SetSprite(const std::string& path) {
    // An empty path clears the sprite without a lookup, so nothing is logged for it.
    SetSprite(path.empty() ? nullptr : Sprite::Find(path));
}

void SpriteRenderer::SetFlipX(bool on) {
    if (on == flipX_) return;
    flipX_ = on;
    Node::TouchRender();
}
void SpriteRenderer::SetFlipY(bool on) {
    if (on == flipY_) return;
    flipY_ = on;
    Node::TouchRender();
}
void SpriteRenderer::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    Node::TouchRender();
}
void SpriteRenderer::SetDrawMode(DrawMode m) {
    if (m == drawMode_) return;
    drawMode_ = m;
    Node::TouchRender();
}
void SpriteRenderer::SetSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    Node::TouchRender();
}

void SpriteRenderer::OnEnable() {
    Node::TouchRender();
}
void SpriteRenderer::OnDisable() {
    Node::TouchRender();
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite_) return {};
    const Vec2 s = drawMode_ == DrawMode::Sliced
                       ? size_
                       : Vec2{sprite_->width() / kPixelsPerUnit, sprite_->height() / kPixelsPerUnit};
    // Centred on the node's origin: a 200 by 100 pixel picture in Simple mode gives {-1, -0.5, 2,
    // 1}.
    return {-s.x / 2, -s.y / 2, s.x, s.y};
}

uint64_t SpriteRenderer::DrawKey(uint64_t h) const {
    h = Graphic::DrawKey(h);
    const uintptr_t sprite = reinterpret_cast<uintptr_t>(sprite_.get());
    // The flips take bits 0 and 1 and the mode starts at bit 2, so they cannot collide: flipX with
    // Sliced gives 1 + 4 = 5.
    const uint32_t modes = (flipX_ ? 1u : 0u) | (flipY_ ? 2u : 0u) | (static_cast<uint32_t>(drawMode_) << 2);
    h = HashValue(h, sprite);
    h = HashValue(h, modes);
    return HashValue(h, size_);
}

void SpriteRenderer::Draw(DrawContext& ctx) const {
    if (!sprite_) return;
    const Color c = drawColor();
    const Rect local = LocalBounds();
    if (drawMode_ == DrawMode::Sliced) {
        // Borders are in image pixels but the rectangle is in world units, so 25 pixels become
        // 0.25.
        const SpriteBorder b = sprite_->border();
        ctx.Sliced(sprite_.get(), local,
                   {b.left / kPixelsPerUnit, b.bottom / kPixelsPerUnit, b.right / kPixelsPerUnit,
                    b.top / kPixelsPerUnit},
                   c);
        return;
    }
    const uint8_t flip = (flipX_ ? DrawCmd::kFlipX : 0) | (flipY_ ? DrawCmd::kFlipY : 0);
    ctx.Quad(sprite_.get(), local, {0, 0, float(sprite_->width()), float(sprite_->height())}, c, flip);
}

SpriteRenderer::SpriteRenderer() = default;

}  // namespace eng
