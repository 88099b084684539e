#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FontMetrics.h"
#include "engine/core/Math.h"

namespace eng {

// Where a text block sits in its rectangle (the names of the usual UI toolkits).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
// Wrap: lines break at spaces and between Chinese characters to fit the rectangle's width.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate: lines that do not fit the rectangle's height are dropped.
enum class VerticalWrapMode { Overflow, Truncate };

// What a text label asks for. Sizes are layout pixels; a rectangle side of 0 means unbounded.
struct TextSettings {
    std::string text;
    float fontSize = 28;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    Vec2 rectSize{0, 0};
    // Effects drawn behind the text: an outline of `outlineWidth` pixels, a shadow offset by
    // `shadowOffset` (x right, y up). Alpha 0 switches an effect off.
    Color outlineColor = Color::Clear();
    float outlineWidth = 1;
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{2, -2};
};

// One piece of a laid-out line in one style.
struct TextRun {
    std::string text;
    float size = 0;
    Color color;
    uint8_t style = kFontNormal;
    float x = 0;         // left edge, from the rectangle's left side
    float baseline = 0;  // from the rectangle's top, downward
    float width = 0;
};

// Text broken into lines and styled runs, positioned in its rectangle (origin at the top-left
// corner, y down). Rich text understands <color=#RRGGBB[AA]> or <color=name>, <size=N>, <b> and
// <i> with their closing tags; anything else is shown as written.
class TextLayout {
public:
    static TextLayout Build(const TextSettings& s, FontMetrics& metrics);

    const std::vector<TextRun>& runs() const { return runs_; }
    int lineCount() const { return lineCount_; }
    // The box every drawn pixel lies in (effects included), in rectangle coordinates.
    const Rect& bounds() const { return bounds_; }
    // The width of the longest line without wrapping, and the height of the laid-out lines.
    float preferredWidth() const { return preferredWidth_; }
    float preferredHeight() const { return preferredHeight_; }
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    Color shadowColor() const { return shadowColor_; }
    // Shadow offset in rectangle coordinates (y down).
    Vec2 shadowOffset() const { return shadowOffset_; }
    bool empty() const { return runs_.empty(); }
    // Equal hashes draw the same pixels.
    uint64_t hash() const { return hash_; }

private:
    std::vector<TextRun> runs_;
    int lineCount_ = 0;
    Rect bounds_;
    float preferredWidth_ = 0, preferredHeight_ = 0;
    Color outlineColor_ = Color::Clear(), shadowColor_ = Color::Clear();
    float outlineWidth_ = 0;
    Vec2 shadowOffset_{};
    uint64_t hash_ = 0;
};

// One styled span of parsed rich text.
struct TextSpan {
    std::string text;
    float size;
    Color color;
    uint8_t style;
};
// Splits rich text into spans (plain text gives one span).
std::vector<TextSpan> ParseRichText(std::string_view text, float size, Color color, bool rich);

// Decodes the UTF-8 code point at i and moves i past it (an invalid byte reads as U+FFFD).
char32_t DecodeUtf8(std::string_view s, size_t& i);
// Chinese, Japanese and Korean characters and full-width forms: one em wide, and a line may
// break before each of them.
bool IsWideChar(char32_t c);

}  // namespace eng
