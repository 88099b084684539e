/*
 * Checks the layout arithmetic without a real font: where lines break, how they are aligned, which
 * tags make styled runs, and the sizes and hash that come out. The tests build their layouts with
 * Lay, which uses fixed metrics at size 20, so expected positions can be worked out by hand from
 * the constants below. Lines folds the runs back into one string per line where a test compares
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FontApproxMetrics.h"
#include "engine/core/TextLayout.h"

namespace {
using namespace eng;

// With the approximate metrics at size 20: lower-case letters 10.4 px, capitals and digits
// 12 px, a space 6 px, a Chinese character 20 px; ascent 18.4, line height 23.8.
constexpr float kLower = 10.4f, kSpace = 6, kWide = 20, kAscent = 18.4f, kLine = 23.8f;

// The tweak runs after the defaults are set, so it can override them; null leaves them alone. As a
// plain function pointer it takes lambdas that capture nothing.
TextLayout Lay(const std::string& text, Vec2 rect, TextAnchor align = TextAnchor::UpperLeft,
               void (*tweak)(TextSettings&) = nullptr) {
    static FontApproxMetrics metrics;
    TextSettings s;
    s.text = text;
    s.fontSize = 20;
    s.rectSize = rect;
    s.alignment = align;
    if (tweak) tweak(s);
    return TextLayout::Build(s, metrics);
}

// Runs on one line share a baseline, so a changed baseline starts a new string. In the upper-left
// layouts used here the first baseline is positive and differs from -1, so out.back() has an
// element to append to. An empty line has no run and leaves no entry.
std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    float baseline = -1;
    for (const TextRun& r : l.runs()) {
        if (r.baseline != baseline) out.emplace_back();
        baseline = r.baseline;
        out.back() += r.text;
    }
    return out;
}

struct WrapCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
};
// gtest finds this by argument-dependent lookup and prints the name in failures instead of the
// struct's raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksLinesToFitTheWidth) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(Lines(Lay(c.text, {c.width, 0})), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"AtSpaces", "aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        WrapCase{"NoWidthNoWrap", "aaa bbb ccc", 0, {"aaa bbb ccc"}},
        WrapCase{"BetweenChineseCharacters", "你好世界你好", 60, {"你好世", "界你好"}},
        WrapCase{"ClosingPunctuationNeverStartsALine", "你好，世界", 40, {"你", "好，", "世界"}},
        WrapCase{"MixedScripts", "Go 出发吧", 50, {"Go 出", "发吧"}},
        WrapCase{"LongWordBrokenByCharacters", "abcdefghij", 45, {"abcd", "efgh", "ij"}},
        WrapCase{"NewlinesKeepEmptyLines", "a\n\nb", 100, {"a", "b"}},
        WrapCase{"SpacesAfterAWrapAreDropped", "aaa    bbb", 40, {"aaa", "bbb"}},
        WrapCase{"InvalidUtf8IsKept", std::string("a\xff") + "b", 100, {std::string("a\xff") + "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, NewlinesCountAsLines) {
    const TextLayout l = Lay("a\n\nb", {100, 0});
    EXPECT_EQ(l.lineCount(), 3);
    ASSERT_EQ(l.runs().size(), 2u);
    EXPECT_FLOAT_EQ(l.runs()[1].baseline - l.runs()[0].baseline, 2 * kLine);
    EXPECT_FLOAT_EQ(l.preferredHeight(), 3 * kLine);
}

TEST(TextLayout, OverflowKeepsOneLineAndTruncateDropsLinesThatDoNotFit) {
    EXPECT_EQ(Lay("aaa bbb ccc", {70, 0}, TextAnchor::UpperLeft,
                  [](TextSettings& s) { s.horizontalOverflow = HorizontalWrapMode::Overflow; })
                  .lineCount(),
              1);
    // Two lines take 47.6 of the 50 available and a third would need 71.4, so "c" is dropped.
    const TextLayout t = Lay("a\nb\nc", {100, 50}, TextAnchor::UpperLeft,
                             [](TextSettings& s) { s.verticalOverflow = VerticalWrapMode::Truncate; });
    EXPECT_EQ(Lines(t), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Lay("a\nb\nc", {100, 50}).lineCount(), 3) << "overflow is the default";
}

struct AlignCase {
    TextAnchor anchor;
    float x, baseline;
};

TEST(TextLayout, AlignsEachLineAndTheBlockInTheRectangle) {
    const float w = 2 * kLower;  // "ab"
    // Baselines count down from the top of the rectangle. With w = 20.8, centring gives x = 89.6
    // and a baseline of 38.1 + 18.4 = 56.5; the lower right gives 179.2 and 94.6.
    const AlignCase cases[] = {
        {TextAnchor::UpperLeft, 0, kAscent},
        {TextAnchor::MiddleCenter, (200 - w) / 2, (100 - kLine) / 2 + kAscent},
        {TextAnchor::LowerRight, 200 - w, 100 - kLine + kAscent},
    };
    for (const AlignCase& c : cases) {
        const TextLayout l = Lay("ab", {200, 100}, c.anchor);
        ASSERT_EQ(l.runs().size(), 1u);
        EXPECT_FLOAT_EQ(l.runs()[0].x, c.x) << int(c.anchor);
        EXPECT_FLOAT_EQ(l.runs()[0].baseline, c.baseline) << int(c.anchor);
    }
    // Trailing spaces do not push a right-aligned line.
    EXPECT_FLOAT_EQ(Lay("ab   ", {200, 100}, TextAnchor::UpperRight).runs()[0].x, 200 - w);
}

TEST(TextLayout, RichTextTagsStyleRuns) {
    // Nested tags combine, so "big" is a single run with both size and bold, and their closing
    // tags leave "!" italic alone.
    const TextLayout l = Lay("<color=#ff0000>red</color> and <size=40><b>big</b></size><i>!</i>", {0, 0});
    ASSERT_EQ(l.runs().size(), 4u);
    EXPECT_EQ(l.runs()[0].text, "red");
    EXPECT_EQ(l.runs()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(l.runs()[1].text, " and ");
    EXPECT_EQ(l.runs()[1].color, Color::White());
    EXPECT_EQ(l.runs()[2].text, "big");
    EXPECT_EQ(l.runs()[2].size, 40);
    EXPECT_EQ(l.runs()[2].style, kFontBold);
    EXPECT_EQ(l.runs()[3].style, kFontItalic);
    EXPECT_FLOAT_EQ(l.runs()[0].baseline, 40 * 0.92f) << "a line takes the ascent of its largest run";
    EXPECT_FLOAT_EQ(l.runs()[1].x, 3 * kLower);
    EXPECT_EQ(Lay("<color=yellow>x</color>", {0, 0}).runs()[0].color, (Color{1, 0.92f, 0.016f}));
}

TEST(TextLayout, UnknownOrUnbalancedTagsAndPlainModeShowAsWritten) {
    for (const char* text : {"<foo>x</color>", "<color=nocolour>x", "<size=-3>x", "a < b > c"})
        EXPECT_EQ(Lines(Lay(text, {0, 0})), (std::vector<std::string>{text})) << text;
    EXPECT_EQ(
        Lines(Lay("<b>x</b>", {0, 0}, TextAnchor::UpperLeft, [](TextSettings& s) { s.richText = false; })),
        (std::vector<std::string>{"<b>x</b>"}));
}

TEST(TextLayout, SizesBoundsAndHash) {
    const TextLayout l = Lay("aaa bbb ccc", {70, 0});
    // The preferred width ignores the wrap at 70 and measures the text as one line, 105.6; the
    // bounds below take the widest wrapped line, 68.4.
    EXPECT_FLOAT_EQ(l.preferredWidth(), 9 * kLower + 2 * kSpace);
    EXPECT_FLOAT_EQ(l.preferredHeight(), kLine + kLine);
    EXPECT_FLOAT_EQ(l.bounds().w, 6 * kLower + kSpace);
    const TextLayout fx = Lay("ab", {0, 0}, TextAnchor::UpperLeft, [](TextSettings& s) {
        s.outlineColor = Color::Black();
        s.outlineWidth = 2;
        s.shadowColor = {0, 0, 0, 0.5f};
        s.shadowOffset = {3, -3};
    });
    // The outline adds 2 on each side. The shadow adds 3 more to the right and, as its negative y
    // points down, 3 below: 20.8 + 4 + 3 = 27.8 wide.
    EXPECT_FLOAT_EQ(fx.bounds().x, -2);
    EXPECT_FLOAT_EQ(fx.bounds().y, -2);
    EXPECT_FLOAT_EQ(fx.bounds().w, 2 * kLower + 4 + 3);
    EXPECT_FLOAT_EQ(fx.bounds().h, kLine + 4 + 3);

    EXPECT_TRUE(Lay("", {0, 0}).empty());
    EXPECT_FLOAT_EQ(Lay("", {0, 0}).preferredHeight(), kLine);
    EXPECT_EQ(Lay("ab", {0, 0}).hash(), Lay("ab", {0, 0}).hash());
    EXPECT_NE(Lay("ab", {0, 0}).hash(), Lay("ab", {0, 0}, TextAnchor::UpperLeft, [](TextSettings& s) {
                                            s.color = {1, 0, 0, 1};
                                        }).hash());
    EXPECT_NE(Lay("ab", {0, 0}).hash(), Lay("ba", {0, 0}).hash());
}

}  // namespace
