/*
 * Stores a label's settings and lays the text out lazily. A setter that changes something marks
 * the layout stale and signals a render change; the rebuild waits until the layout is next asked
 * for, so several changes in a row cost one layout.
 */
#include "engine/core/Text.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/RenderList.h"

namespace eng {

void Text::Changed() {
    dirty_ = true;
    Node::TouchRender();
}

void Text::SetText(std::string text) {
    if (text == s_.text) return;
    s_.text = std::move(text);
    Changed();
}
void Text::SetFontSize(int size) {
    // Sizes below 1 are stored as 1, so SetFontSize(0) and SetFontSize(-5) both give 1.
    const float f = static_cast<float>(size > 0 ? size : 1);
    if (f == s_.fontSize) return;
    s_.fontSize = f;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    if (a == s_.alignment) return;
    s_.alignment = a;
    Changed();
}
void Text::SetLineSpacing(float spacing) {
    if (spacing == s_.lineSpacing) return;
    s_.lineSpacing = spacing;
    Changed();
}
void Text::SetSupportRichText(bool on) {
    if (on == s_.richText) return;
    s_.richText = on;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == s_.horizontalOverflow) return;
    s_.horizontalOverflow = m;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == s_.verticalOverflow) return;
    s_.verticalOverflow = m;
    Changed();
}
void Text::SetOutline(Color color, float width) {
    if (color == s_.outlineColor && width == s_.outlineWidth) return;
    s_.outlineColor = color;
    s_.outlineWidth = width;
    Changed();
}
void Text::SetShadow(Color color, Vec2 offset) {
    if (color == s_.shadowColor && offset == s_.shadowOffset) return;
    s_.shadowColor = color;
    s_.shadowOffset = offset;
    Changed();
}

void Text::OnEnable() {
    Node::TouchRender();
}
void Text::OnDisable() {
    Node::TouchRender();
}

const TextLayout& Text::layout() const {
    // Without a node the size is zero, which the layout settings treat as unbounded.
    const Vec2 size = node() ? node()->size() : Vec2{};
    // Letters are drawn in the colour's hue; its alpha (and the tint) modulate the drawn block.
    const Color hue{color_.r, color_.g, color_.b, 1};
    const uint32_t metrics = FontMetrics::Generation();
    // dirty_ covers the setters; size, hue and font metrics change without passing through
    // Changed, so they are compared here. Fading alpha from 1 to 0 alters none of them and keeps
    // the layout.
    if (dirty_ || size != laidOutSize_ || hue != laidOutColor_ || metrics != laidOutMetrics_) {
        TextSettings s = s_;
        s.rectSize = size;
        s.color = hue;
        layout_ = TextLayout::Build(s, FontMetrics::Current());
        laidOutSize_ = size;
        laidOutColor_ = hue;
        laidOutMetrics_ = metrics;
        dirty_ = false;
    }
    return layout_;
}

uint64_t Text::DrawKey(uint64_t h) const {
    h = Graphic::DrawKey(h);
    const TextLayout& l = layout();
    // Draw hands out the layout's address, so the address is part of the key. layout_ is
    // overwritten in place, so the content hash is needed as well to notice new text at the same
    // address.
    const uintptr_t at = reinterpret_cast<uintptr_t>(&l);
    const Rect r = Image::LocalRect(node());
    h = HashValue(h, at);
    h = HashValue(h, l.hash());
    h = HashValue(h, l.bounds());
    return HashValue(h, r);
}

void Text::Draw(DrawContext& ctx) const {
    const TextLayout& l = layout();
    if (l.empty()) return;
    const Rect r = Image::LocalRect(node());
    const Rect& b = l.bounds();
    // Flips y: the layout counts down from the top, the local rectangle up. With r.yMax() 20 and b
    // spanning 5 to 15, local.y is 5 and its top is 15, 5 below the rectangle's top.
    const Rect local{r.x + b.x, r.yMax() - b.yMax(), b.w, b.h};
    const Color c{tint_.r, tint_.g, tint_.b, color_.a * tint_.a};
    ctx.TextQuad(&l, local, {0, 0, b.w, b.h}, c);
}

}  // namespace eng
