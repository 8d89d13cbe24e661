/*
 * Lays out plain and rich text with a fixed-width measurer and compares lines, pen positions and
 * heights with numbers worked out by hand. The plain cases pass through Lay, which builds a single
 * span of size 20, and are read back through LineTexts. The rich case builds its own spans so that
 * sizes, gaps and breaks mix on a line. The last test uses the default measurer and checks only
 * how its estimates compare.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Every character 10 units wide and 20 high (ascent 15), so expected positions are easy to read.
class Mono : public TextMeasurer {
public:
    // Half the size per byte, so ASCII text at size 20 takes 10 per character. The flag is
    // ignored: text marked bold is no wider here.
    float TextWidth(std::string_view s, float size, bool) const override {
        return static_cast<float>(s.size()) * size / 2;
    }
    LineMetrics FontMetrics(float size, bool) const override { return {size * 0.75f, size * 0.25f, size}; }
};

// Joins the items of a line, so the expectations don't depend on how the layout divides a line
// into items. A line without items gives an empty string.
std::vector<std::string> LineTexts(const TextLayout& l) {
    std::vector<std::string> out;
    for (const auto& line : l.lines) {
        std::string s;
        for (const auto& it : line.items) s += it.text;
        out.push_back(s);
    }
    return out;
}

// A wrap of 0 means no limit: the cases below keep the 130 wide "one two three" on one line with
// it.
TextLayout Lay(const std::string& text, float wrap) {
    TextSpan span = TextSpan::Plain(text, 20, Color::white());
    return TextLayout::Build({&span, 1}, wrap, 1, Mono());
}

} // namespace

TEST(TextLayout, WrapsAtSpacesAndBreaksOnlyWordsWiderThanALine) {
    struct Case {
        std::string text;
        float wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 75, {"one two", "three"}}, // "one two" is 70 wide
        {"one two three", 69, {"one", "two", "three"}},
        {"abcdefghij", 30, {"abc", "def", "ghi", "j"}}, // a word wider than the line
        {"ab  cd", 25, {"ab", "cd"}},                   // spaces that end a wrapped line go
        {"  indented", 0, {"  indented"}},              // leading spaces stay
        {"x", 5, {"x"}},                                // a line holds at least one character
        {"a\n\nb", 0, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.wrap));
        TextLayout l = Lay(c.text, c.wrap);
        EXPECT_EQ(LineTexts(l), c.lines);
        // Leaves out the unlimited case and the wrap of 5, where the single character is 10 wide
        // and has to stick out.
        if (c.wrap > 10) {
            for (const auto& line : l.lines) EXPECT_LE(line.width, c.wrap);
        }
    }
}

TEST(TextLayout, LinesStackByHeightAndEmptyLinesKeepTheirs) {
    TextLayout l = Lay("a\n\nb", 0);
    ASSERT_EQ(l.lines.size(), 3u);
    // The empty line between the two breaks still takes 20, which puts the third at 40 and the
    // total height at 60.
    EXPECT_EQ(l.lines[1].y, 20);
    EXPECT_EQ(l.lines[2].y, 40);
    EXPECT_EQ(l.lines[2].ascent, 15);
    EXPECT_EQ(l.size, Vector2(10, 60));
}

TEST(TextLayout, RichSpansKeepTheirStylesSideBySideAndTallerSpansRaiseTheLine) {
    std::vector<TextSpan> spans{TextSpan::Plain("Pay ", 20, Color::white()),
                                TextSpan::Plain("$300", 40, Color(0, 1, 0, 1), true),
                                TextSpan::Advance(15),
                                TextSpan::Plain("now", 20, Color::white()),
                                TextSpan::Break(20),
                                TextSpan::Plain("ok", 20, Color::white())};
    TextLayout l = TextLayout::Build(spans, 0, 1, Mono());
    ASSERT_EQ(l.lines.size(), 2u);
    const auto& first = l.lines[0];
    // Four spans come before the break but only three items: the advance moves the pen and leaves
    // no item of its own.
    ASSERT_EQ(first.items.size(), 3u);
    EXPECT_EQ(first.items[0].text, "Pay ");
    // "Pay " is four characters of 10, its trailing space included, so the next span starts at 40.
    // "$300" at size 40 then takes 4 * 20 = 80.
    EXPECT_EQ(first.items[1].x, 40);
    EXPECT_TRUE(first.items[1].bold);
    EXPECT_EQ(first.items[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(first.items[2].x, 40 + 80 + 15) << "the space span advances the pen";
    // The tallest span sets the whole line: size 40 gives height 40 and ascent 40 * 0.75 = 30, and
    // the next line starts below that at 40.
    EXPECT_EQ(first.height, 40);
    EXPECT_EQ(first.ascent, 30);
    EXPECT_EQ(l.lines[1].y, 40);
}

TEST(TextLayout, TheDefaultEstimateGrowsWithTheTextAndTheSize) {
    // The default widths are estimates, so the checks fix their order and the zero for empty text,
    // not exact values.
    TextMeasurer m;
    EXPECT_GT(m.TextWidth("Velvet Rope", 36, false), m.TextWidth("Velvet", 36, false));
    EXPECT_GT(m.TextWidth("Velvet", 72, false), m.TextWidth("Velvet", 36, false));
    EXPECT_GT(m.TextWidth("Velvet", 36, true), m.TextWidth("Velvet", 36, false));
    EXPECT_EQ(m.TextWidth("", 36, false), 0);
}
