#pragma once
#include <string>

#include "engine/core/Graphic.h"
#include "engine/core/TextLayout.h"

namespace eng {

// A UI text label in its node's rectangle (layout pixels), drawn with the game font (WenQuanYi
// Micro Hei: Latin and Chinese). Wraps at the rectangle's width unless horizontalOverflow is
// Overflow, aligns inside the rectangle, and understands simple rich-text tags (see
// TextLayout). The outline and shadow are drawn behind the letters. Laid out again only when
// something that affects the layout changes.
class Text : public Graphic {
public:
    const std::string& text() const { return s_.text; }
    void SetText(std::string text);
    int fontSize() const { return static_cast<int>(s_.fontSize); }
    void SetFontSize(int size);
    TextAnchor alignment() const { return s_.alignment; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return s_.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return s_.richText; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return s_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return s_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    // An outline `width` layout pixels wide; a colour with alpha 0 removes it.
    void SetOutline(Color color, float width = 2);
    // A shadow offset by (x right, y up) layout pixels; a colour with alpha 0 removes it.
    void SetShadow(Color color, Vec2 offset = {2, -2});

    // The unwrapped width of the text and the height of its laid-out lines.
    float preferredWidth() const { return layout().preferredWidth(); }
    float preferredHeight() const { return layout().preferredHeight(); }
    // The current layout (rebuilt first when the text, its settings, its rectangle or the
    // installed font metrics changed).
    const TextLayout& layout() const;

    bool IsUi() const override { return true; }
    void Draw(DrawContext& ctx) const override;
    uint64_t DrawKey(uint64_t h) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    TextSettings s_;
    mutable TextLayout layout_;
    mutable bool dirty_ = true;
    mutable Vec2 laidOutSize_{-1, -1};
    mutable Color laidOutColor_;
    mutable uint32_t laidOutMetrics_ = 0;
};

}  // namespace eng
