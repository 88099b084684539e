/*
 * Turns a label's settings into styled runs of text placed in its rectangle. Rich text is first
 * cut into spans of one style, the spans are decoded into code points, and the code points are
 * grouped into tokens that are packed greedily into lines. The lines are then measured, cut to the
 * rectangle's height if asked, aligned and emitted as runs, together with the bounds and a hash of
 * the result. The later steps refer to spans and code points by index and byte offset, so both
 * lists must stay unchanged once tokenising has begun.
 */
#include "engine/core/TextLayout.h"

#include <algorithm>
#include <cstring>

#include "engine/core/RenderCommand.h"

namespace eng {
namespace {

// Widens only the bounds; wrapping and alignment use the plain advance. At size 30 it adds 6
// pixels.
constexpr float kItalicOverhang = 0.2f;  // of the font size, right of an italic run

// Holds full-width and ASCII marks alike. Build keeps them in the token of the character before
// them, so that a normal wrap does not start a line with one.
bool IsClosingPunct(char32_t c) {
    static const char32_t kClosing[] = {U'，', U'。', U'、', U'；', U'：', U'！', U'？', U'）', U'》', U'」',
                                        U'』', U'】', U'…',  U',',  U'.',  U'!',  U'?',  U';',  U':',  U')'};
    return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// Names are matched exactly, in lower case, before the '#' form is tried. A false result makes
// ApplyTag refuse the tag, which then appears as ordinary text.
bool ParseColorName(std::string_view v, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", {1, 0, 0}},
        {"green", {0, 0.5f, 0}},
        {"lime", {0, 1, 0}},
        {"blue", {0, 0, 1}},
        {"yellow", {1, 0.92f, 0.016f}},
        {"orange", {1, 0.647f, 0}},
        {"purple", {0.5f, 0, 0.5f}},
        {"grey", {0.5f, 0.5f, 0.5f}},
        {"gray", {0.5f, 0.5f, 0.5f}},
        {"cyan", {0, 1, 1}},
        {"magenta", {1, 0, 1}},
        {"brown", {0.647f, 0.165f, 0.165f}},
    };
    for (const Named& n : kNames)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    if (!v.empty() && v[0] == '#') {
        // Parse takes a C string and a string_view need not end in a zero, hence the copy.
        const std::string hex(v);
        return Color::Parse(hex.c_str(), out);
    }
    return false;
}

// The complete style in force at one nesting level, so that closing a tag only has to drop the top
// entry.
struct Style {
    float size;
    Color color;
    uint8_t style;
};

// Recognises the tag at text[i] ('<'); on success applies it to the stack and returns its length.
size_t ApplyTag(std::string_view text, size_t i, std::vector<Style>& stack, std::vector<char>& kinds) {
    // Returning 0 here or below means "not a tag": the caller then keeps the '<' as a letter.
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    const size_t len = close - i + 1;
    Style top = stack.back();
    // Each push adds one entry to both stacks. The style stack stays one longer than kinds,
    // because its bottom entry is the label's own style and has no tag.
    auto push = [&](char kind, Style s) {
        stack.push_back(s);
        kinds.push_back(kind);
        return len;
    };
    // A closing tag must match the innermost open one. In "<b><i>x</b>" the "</b>" meets 'i', so
    // it is refused and shown. With no tag open kinds is empty, which keeps the base style from
    // being popped.
    auto pop = [&](char kind) -> size_t {
        if (kinds.empty() || kinds.back() != kind) return 0;
        stack.pop_back();
        kinds.pop_back();
        return len;
    };
    // The flag is added to those already set, so nested <b> and <i> give bold italic.
    if (tag == "b") return push('b', {top.size, top.color, uint8_t(top.style | kFontBold)});
    if (tag == "i") return push('i', {top.size, top.color, uint8_t(top.style | kFontItalic)});
    if (tag == "/b") return pop('b');
    if (tag == "/i") return pop('i');
    if (tag == "/color") return pop('c');
    if (tag == "/size") return pop('s');
    if (tag.substr(0, 6) == "color=") {
        std::string_view v = tag.substr(6);
        // The length check keeps a lone quote, which is both front and back, from being stripped
        // as a pair.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        Color c;
        if (!ParseColorName(v, c)) return 0;
        return push('c', {top.size, c, top.style});
    }
    if (tag.substr(0, 5) == "size=") {
        const std::string v(tag.substr(5));
        char* end = nullptr;
        const float sz = std::strtof(v.c_str(), &end);
        // The number must use up the whole value: "24" passes, "24px" leaves end too early and is
        // refused. Writing !(sz > 0) also refuses NaN, and the upper limit refuses infinity. The
        // size replaces the surrounding one, it does not scale it.
        if (v.empty() || end != v.c_str() + v.size() || !(sz > 0) || sz > 1000) return 0;
        return push('s', {sz, top.color, top.style});
    }
    return 0;
}

// One code point of the text, with the span it belongs to.
struct CodePoint {
    char32_t c;
    uint16_t span;
    // Byte offsets let a range of code points be cut out of the span again without encoding it
    // anew.
    uint32_t byte, len;  // in the span's text
};

enum class TokenKind { Word, Space, Newline };
// The width stays 0 for a newline; for the other kinds it is measured as the token is made.
struct Token {
    TokenKind kind;
    uint32_t first, last;  // code point range [first, last)
    float width = 0;
};

// Holds references only, so the spans and code points must outlive it.
struct Measurer {
    const std::vector<TextSpan>& spans;
    const std::vector<CodePoint>& cps;
    FontMetrics& m;

    // Width of code points [a, b), measured per span fragment.
    float Width(uint32_t a, uint32_t b) const {
        // Advance takes one size and style per call, so the range is split where the span changes.
        // Each fragment is measured as one string, the same way the final runs are.
        float w = 0;
        while (a < b) {
            const uint16_t sp = cps[a].span;
            uint32_t e = a;
            while (e < b && cps[e].span == sp) ++e;
            const TextSpan& s = spans[sp];
            w += m.Advance(
                std::string_view(s.text).substr(cps[a].byte, cps[e - 1].byte + cps[e - 1].len - cps[a].byte),
                s.size, s.style);
            a = e;
        }
        return w;
    }
};

// An empty line has first == last.
struct Line {
    uint32_t first = 0, last = 0;  // code points shown, trailing spaces excluded
};

}  // namespace

// Needs i < s.size(). The continuation bytes are checked against the end before they are read, and
// a bad or cut-off sequence moves i by one byte, so a loop over the text makes progress. The bytes
// E4 BD A0 give 0x4000 | 0xF40 | 0x20 = U+4F60.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const unsigned char c0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto at = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    char32_t c;
    if (c0 < 0x80) {
        i += 1;
        return c0;
    } else if ((c0 & 0xE0) == 0xC0 && cont(1)) {
        c = (char32_t(c0 & 0x1F) << 6) | at(1);
        i += 2;
    } else if ((c0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        c = (char32_t(c0 & 0x0F) << 12) | (at(1) << 6) | at(2);
        i += 3;
    } else if ((c0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        c = (char32_t(c0 & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
        i += 4;
    } else {
        i += 1;
        return 0xFFFD;
    }
    return c;
}

// The ranges also take in the ideographic space U+3000 and full-width punctuation, so callers that
// treat those differently must test for them first, as Build does.
bool IsWideChar(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Collects letters until a tag is accepted, then closes the span in the style held so far.
// "a<b>c</b>" gives "a" in the base style and "c" in bold. Adjacent tags produce no empty spans,
// empty text gives no span, and a tag left open lasts to the end of the text.
std::vector<TextSpan> ParseRichText(std::string_view text, float size, Color color, bool rich) {
    std::vector<TextSpan> spans;
    std::vector<Style> stack{{size, color, kFontNormal}};
    std::vector<char> kinds;
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        const Style& s = stack.back();
        spans.push_back({std::move(cur), s.size, s.color, s.style});
        cur.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (rich && text[i] == '<') {
            std::vector<Style> trial = stack;
            std::vector<char> trialKinds = kinds;
            if (const size_t n = ApplyTag(text, i, trial, trialKinds); n > 0) {
                // The collected text belongs to the style before the tag, so it must be flushed
                // while the stack still holds that style. That is why the tag was applied to
                // copies.
                flush();
                stack.swap(trial);
                kinds.swap(trialKinds);
                i += n;
                continue;
            }
        }
        // Copying byte by byte is sound in UTF-8, where '<' cannot occur inside a longer sequence.
        // A refused '<' ends up here too.
        cur += text[i++];
    }
    flush();
    return spans;
}

TextLayout TextLayout::Build(const TextSettings& s, FontMetrics& m) {
    TextLayout out;
    const std::vector<TextSpan> spans = ParseRichText(s.text, s.fontSize, s.color, s.richText);

    std::vector<CodePoint> cps;
    for (size_t si = 0; si < spans.size(); ++si) {
        const std::string& t = spans[si].text;
        for (size_t i = 0; i < t.size();) {
            const size_t start = i;
            const char32_t c = DecodeUtf8(t, i);
            // Dropped here so that "\r\n" ends a line once, through the '\n'.
            if (c == '\r') continue;
            cps.push_back({c, static_cast<uint16_t>(si), static_cast<uint32_t>(start),
                           static_cast<uint32_t>(i - start)});
        }
    }
    const Measurer meas{spans, cps, m};

    // Tokens: words (runs of narrow letters, or one wide character with the closing
    // punctuation after it), spaces and newlines. Lines break only between tokens.
    std::vector<Token> tokens;
    for (uint32_t i = 0; i < cps.size();) {
        const char32_t c = cps[i].c;
        // A token takes at least one code point, so the loop moves on.
        Token t{TokenKind::Word, i, i + 1};
        if (c == '\n') {
            t.kind = TokenKind::Newline;
        } else if (c == ' ' || c == '\t' || c == 0x3000) {
            // Spaces are tested before wide characters because U+3000 is in both groups.
            t.kind = TokenKind::Space;
            while (t.last < cps.size() &&
                   (cps[t.last].c == ' ' || cps[t.last].c == '\t' || cps[t.last].c == 0x3000))
                ++t.last;
        } else if (IsWideChar(c)) {
            while (t.last < cps.size() && IsClosingPunct(cps[t.last].c)) ++t.last;
        } else {
            while (t.last < cps.size()) {
                const char32_t d = cps[t.last].c;
                if (d == '\n' || d == ' ' || d == '\t' || d == 0x3000) break;
                // Closing marks join the word even when they are wide: "ok，你" becomes "ok，" and
                // "你".
                if (IsWideChar(d) && !IsClosingPunct(d)) break;
                ++t.last;
            }
        }
        if (t.kind != TokenKind::Newline) t.width = meas.Width(t.first, t.last);
        i = t.last;
        tokens.push_back(t);
    }

    // A width of 0 means unbounded, so wrapping is off and lines end only at newlines.
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.rectSize.x > 0;
    const float maxW = s.rectSize.x;
    std::vector<Line> lines;
    Line line;
    bool lineOpen = false;   // the line has content
    bool afterWrap = false;  // the line began at a wrap (its leading spaces are not shown)
    // Spaces after a word wait in pendingSpace and count only once another word follows on the
    // same line, so trailing spaces do not affect its width or alignment.
    float lineW = 0, pendingSpace = 0;
    // Adds up the tokens between newlines as if no wrap took place, spaces included; the largest
    // sum becomes the preferred width.
    float unwrappedW = 0, unwrappedCur = 0;
    // Stores the line and starts the next at code point `next`. A line without content gets an
    // empty range there.
    auto endLine = [&](uint32_t next, bool wrapped) {
        if (!lineOpen) line.first = line.last = next;
        lines.push_back(line);
        line = Line{next, next};
        lineOpen = false;
        afterWrap = wrapped;
        lineW = pendingSpace = 0;
    };
    auto open = [&](uint32_t first) {
        line.first = first;
        lineOpen = true;
    };
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Newline) {
            unwrappedW = std::max(unwrappedW, unwrappedCur);
            unwrappedCur = 0;
            endLine(t.last, false);
            continue;
        }
        unwrappedCur += t.width;
        if (t.kind == TokenKind::Space) {
            // Spaces at the start of the text or after a newline are kept as an indent and open
            // the line; those right after a wrap are dropped.
            if (lineOpen) {
                pendingSpace += t.width;
            } else if (!afterWrap) {
                open(t.first);
                line.last = t.last;
                lineW = t.width;
            }
            continue;
        }
        // With a width of 100, a line of 60, a space of 10 and a word of 35 make 105, so the word
        // starts a new line and the waiting space is discarded. The 0.01 leaves room for float
        // rounding.
        if (wrap && lineOpen && lineW + pendingSpace + t.width > maxW + 0.01f) endLine(t.first, true);
        if (wrap && !lineOpen && t.width > maxW + 0.01f) {
            // A word wider than the line is broken between characters.
            for (uint32_t a = t.first; a < t.last;) {
                // Takes at least one character per line, so a rectangle narrower than a letter
                // cannot stall the loop.
                uint32_t b = a + 1;
                while (b < t.last && meas.Width(a, b + 1) <= maxW + 0.01f) ++b;
                open(a);
                line.last = b;
                lineW = meas.Width(a, b);
                // The last piece leaves its line open, and the words after it may continue there.
                if (b < t.last) endLine(b, true);
                a = b;
            }
            continue;
        }
        if (!lineOpen) open(t.first);
        lineW += pendingSpace + t.width;
        pendingSpace = 0;
        line.last = t.last;
    }
    unwrappedW = std::max(unwrappedW, unwrappedCur);
    // Empty text still gives one line, and a final newline adds an empty one: "a\n" has two lines.
    if (lineOpen || lines.empty() || (!cps.empty() && cps.back().c == '\n'))
        endLine(static_cast<uint32_t>(cps.size()), false);

    // Vertical metrics per line, from the spans it shows (the base size for empty lines).
    struct LineBox {
        float ascent, height, width;
    };
    std::vector<LineBox> boxes;
    for (const Line& l : lines) {
        float asc = 0, lh = 0;
        // Nothing is shown to take a size from, so a size tag around a blank line has no effect on
        // its height.
        if (l.first == l.last) {
            asc = m.Ascent(s.fontSize);
            lh = m.LineHeight(s.fontSize);
        }
        for (uint32_t i = l.first; i < l.last; ++i) {
            const TextSpan& sp = spans[cps[i].span];
            // Letters of different sizes share one baseline, set by the largest ascent on the
            // line.
            asc = std::max(asc, m.Ascent(sp.size));
            lh = std::max(lh, m.LineHeight(sp.size));
        }
        boxes.push_back({asc, lh, 0});
    }
    // Line spacing stretches each line but the last: three lines of 30 at spacing 1.5 give 45 + 45
    // + 30 = 120.
    float blockH = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
        blockH += i + 1 < boxes.size() ? boxes[i].height * s.lineSpacing : boxes[i].height;

    const bool truncate = s.verticalOverflow == VerticalWrapMode::Truncate && s.rectSize.y > 0;
    size_t shown = lines.size();
    if (truncate) {
        float y = 0;
        shown = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A line must fit with its own height, without the spacing below it. In a height of
            // 70, lines of 30 at spacing 1.5 start at 0 and 45; the second would end at 75, so one
            // is shown. If the first is too tall, none is.
            if (y + boxes[i].height > s.rectSize.y + 0.01f) break;
            y += boxes[i].height * s.lineSpacing;
            ++shown;
        }
        // Measured again over the remaining lines, so that alignment and preferred height ignore
        // the dropped ones.
        blockH = 0;
        for (size_t i = 0; i < shown; ++i)
            blockH += i + 1 < shown ? boxes[i].height * s.lineSpacing : boxes[i].height;
    }

    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, which gives column 2
    // and row 1. Its order must not change.
    const int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    const float rectW = std::max(0.0f, s.rectSize.x), rectH = std::max(0.0f, s.rectSize.y);
    float top = row == 0 ? 0 : row == 1 ? (rectH - blockH) / 2 : rectH - blockH;

    float x0 = 1e30f, x1 = -1e30f;
    for (size_t li = 0; li < shown; ++li) {
        const Line& l = lines[li];
        const float baseline = top + boxes[li].ascent;
        // Runs: the line's code points grouped by span, measured as they will be drawn.
        std::vector<TextRun> lineRuns;
        float x = 0, inkW = 0;
        for (uint32_t a = l.first; a < l.last;) {
            uint32_t b = a;
            while (b < l.last && cps[b].span == cps[a].span) ++b;
            const TextSpan& sp = spans[cps[a].span];
            TextRun r;
            r.text = sp.text.substr(cps[a].byte, cps[b - 1].byte + cps[b - 1].len - cps[a].byte);
            r.size = sp.size;
            r.color = sp.color;
            r.style = sp.style;
            r.x = x;
            r.baseline = baseline;
            r.width = m.Advance(r.text, r.size, r.style);
            x += r.width;
            inkW = x + ((sp.style & kFontItalic) ? kItalicOverhang * sp.size : 0);
            lineRuns.push_back(std::move(r));
            a = b;
        }
        // Run positions counted from the line's start until now. A line wider than the rectangle
        // gets a negative shift when centred or right-aligned, and sticks out on the left.
        const float dx = col == 0 ? 0 : col == 1 ? (rectW - x) / 2 : rectW - x;
        for (TextRun& r : lineRuns) {
            r.x += dx;
            out.runs_.push_back(std::move(r));
        }
        if (!lineRuns.empty()) {
            x0 = std::min(x0, dx);
            x1 = std::max(x1, dx + inkW);
        }
        top += boxes[li].height * s.lineSpacing;
    }
    out.lineCount_ = static_cast<int>(shown);
    out.preferredWidth_ = unwrappedW;
    out.preferredHeight_ = blockH;

    out.outlineColor_ = s.outlineColor;
    // A disabled effect gets width or offset 0, so it does not enlarge the bounds.
    out.outlineWidth_ = s.outlineColor.a > 0 ? std::max(0.0f, s.outlineWidth) : 0;
    out.shadowColor_ = s.shadowColor;
    // The settings count y upward and the layout downward, so {2, -2} becomes {2, 2}, to the lower
    // right.
    out.shadowOffset_ = s.shadowColor.a > 0 ? Vec2{s.shadowOffset.x, -s.shadowOffset.y} : Vec2{};
    if (!out.runs_.empty()) {
        // Worked out again because `top` has moved past the shown lines.
        const float firstTop = row == 0 ? 0 : row == 1 ? (rectH - blockH) / 2 : rectH - blockH;
        Rect b{x0, firstTop, x1 - x0, blockH};
        const float o = out.outlineWidth_;
        b = {b.x - o, b.y - o, b.w + 2 * o, b.h + 2 * o};
        const Vec2 so = out.shadowOffset_;
        // The union of the outlined box and its shadow. A box from 0 to 100 with outline 2 spans
        // -2 to 102, and a shadow 2 to the right extends it to 104.
        const float bx0 = std::min(b.x, b.x + so.x), by0 = std::min(b.y, b.y + so.y);
        const float bx1 = std::max(b.xMax(), b.xMax() + so.x), by1 = std::max(b.yMax(), b.yMax() + so.y);
        out.bounds_ = {bx0, by0, bx1 - bx0, by1 - by0};
    }

    // Covers what decides the drawn result. Run widths are left out because they follow from text,
    // size and style. A new field that changes the drawing has to be added here.
    uint64_t h = kHashSeed;
    for (const TextRun& r : out.runs_) {
        h = HashBytes(h, r.text.data(), r.text.size());
        h = HashValue(h, r.size);
        h = HashValue(h, r.color);
        h = HashValue(h, r.style);
        h = HashValue(h, r.x);
        h = HashValue(h, r.baseline);
    }
    h = HashValue(h, out.outlineColor_);
    h = HashValue(h, out.outlineWidth_);
    h = HashValue(h, out.shadowColor_);
    h = HashValue(h, out.shadowOffset_);
    h = HashValue(h, out.bounds_);
    out.hash_ = h;
    return out;
}

}  // namespace eng
