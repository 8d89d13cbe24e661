/*
 * Checks how the markup in a label is split into runs of text, spaces and line breaks. Describe
 * flattens the runs into one short string, so a table row needs only an input and its expected
 * description. One table holds tags that are understood, the other malformed or unknown ones that
 * must stay visible as text. The remaining tests cover limits on sizes and spaces, the label's own
 * style and its rich-text switch. When no style is passed, text is size 36, white and not bold.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

// One line per run: "text@size" with "*" when bold and "#RRGGBBAA" when not the base white, "/" for a
// line break and "_N" for a space, so a table row reads like the styled text.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        // Runs are joined by one space, so a run that itself begins with a space shows two, as in
        // "Hi@36*  there@36".
        if (!out.empty()) out += ' ';
        // Only formatted numbers and colours pass through this buffer. The run's text is appended
        // to the string directly, so its length does not matter.
        char buf[64];
        switch (r.kind) {
        case TextRun::Kind::LineBreak:
            out += '/';
            continue;
        case TextRun::Kind::Space:
            std::snprintf(buf, sizeof buf, "_%g", r.space);
            out += buf;
            continue;
        case TextRun::Kind::Text:
            break;
        }
        std::snprintf(buf, sizeof buf, "@%g", r.size);
        out += r.text + buf;
        if (r.bold) out += '*';
        if (!(r.color == Color::white())) {
            // Rounds instead of truncating, so that 0x78, held as 120/255, comes back as 78 even
            // if the float product falls just short of 120.
            auto b = [](float v) { return static_cast<unsigned>(std::lround(v * 255)); };
            std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(r.color.r), b(r.color.g), b(r.color.b),
                          b(r.color.a));
            out += buf;
        }
    }
    return out;
}

struct Case {
    const char* input;
    const char* expected;
};

} // namespace

TEST(RichText, ParsesTheTagsTheGameWrites) {
    // Short colours double each digit, so #0F08 becomes 00FF0088, and a colour without alpha is
    // opaque. An em counts from the size in force: -6 takes 36 to 30, and 2em then gives 60.
    const Case cases[] = {
        {"Hello", "Hello@36"},
        {"", ""},
        {"<b>Hi</b> there", "Hi@36*  there@36"},
        {"<color=#FF0078>Wrong guy", "Wrong guy@36#FF0078FF"}, // never closed: lasts to the end
        {"<color=#FF007880>half", "half@36#FF007880"},
        {"<color=#F00>a<color=#0F08>b", "a@36#FF0000FF b@36#00FF0088"},
        {"<color=red>a</color>b", "a@36#FF0000FF b@36"},
        {"<COLOR=\"blue\">a", "a@36#0000FFFF"},
        {"DAY\n<size=+9><space=-7>3", "DAY@36 / _-7 3@45"},
        {"GET<br><size=30><color=#FFCC00FF>STAR", "GET@36 / STAR@30#FFCC00FF"},
        {"a<br/>b\r\nc", "a@36 / b@36 / c@36"},
        {"<size=50%>x</size>y", "x@18 y@36"},
        {"<size=-6>x<size=2em>y", "x@30 y@60"},
        {"<space=1em>x", "_36 x@36"},
        {"<b><b>x</b>y</b>z", "xy@36* z@36"}, // same style: one run
        {"<color=red><color=blue>a</color>b</color>c", "a@36#0000FFFF b@36#FF0000FF c@36"},
        {"<b><color=red>x</b>y</color>z", "x@36*#FF0000FF y@36#FF0000FF z@36"}, // each kind nests on its own
        {"Café <b>ñ</b>", "Café @36 ñ@36*"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(Text::ParseRichText(c.input)), c.expected) << c.input;
}

TEST(RichText, ShowsMalformedAndUnknownTagsAsPlainText) {
    // A rejected tag stays in the text whole and leaves the style as it was. Parsing goes on right
    // after a stray "<", so in "<<b>x" the second one still opens a bold tag, and a newline inside
    // a broken tag still breaks the line.
    const Case cases[] = {
        {"</b>x", "</b>x@36"},
        {"</color></size>x", "</color></size>x@36"},
        {"<foo>x", "<foo>x@36"},
        {"<i>x</i>", "<i>x</i>@36"},
        {"a < b > c", "a < b > c@36"},
        {"<b", "<b@36"},
        {"<", "<@36"},
        {"<<b>x", "<@36 x@36*"},
        {"<color=#GGGGGG>x", "<color=#GGGGGG>x@36"},
        {"<color=#12345>x", "<color=#12345>x@36"},
        {"<color=>x", "<color=>x@36"},
        {"<color=octarine>x", "<color=octarine>x@36"},
        {"<size=abc>x", "<size=abc>x@36"},
        {"<size=>x", "<size=>x@36"},
        {"<size=1e9>x", "<size=1e9>x@36"},
        {"<size=nan>x", "<size=nan>x@36"},
        {"<size=inf>x", "<size=inf>x@36"},
        {"<space=10%>x", "<space=10%>x@36"},
        {"<size = 30>x", "<size = 30>x@36"},
        {"<b\n>x", "<b@36 / >x@36"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(Text::ParseRichText(c.input)), c.expected) << c.input;

    // A "tag" longer than any real one is text, however it ends.
    std::string longTag = "<color=" + std::string(100, 'a') + ">";
    EXPECT_EQ(Text::PlainText(Text::ParseRichText(longTag)), longTag);
}

TEST(RichText, KeepsSizesAndSpacesWithinBounds) {
    // Sizes are held between 1 and 1000. A signed size is relative and is limited after the sum:
    // 36 - 100 = -64 becomes 1.
    EXPECT_EQ(Describe(Text::ParseRichText("<size=99999>x")), "x@1000");
    EXPECT_EQ(Describe(Text::ParseRichText("<size=-100>x")), "x@1");
    EXPECT_EQ(Describe(Text::ParseRichText("<size=0>x")), "x@1");
    EXPECT_EQ(Describe(Text::ParseRichText("<space=-99999>x")), "_-2000 x@36");
    // A base size that is not a number gives way to the default of 36.
    EXPECT_EQ(Describe(Text::ParseRichText("x", NAN)), "x@36");
}

TEST(RichText, ResolvesAgainstTheLabelsOwnStyle) {
    auto runs = Text::ParseRichText("a<color=red>b", 20, Color(0, 0, 1, 0.5f), true);
    // Stops the test here if the count is wrong, since the indexing below would run past the end
    // of a shorter list.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].size, 20);
    // A faded label fades its coloured words too.
    EXPECT_EQ(runs[1].color, Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(runs[1].bold); // </b> cannot undo a bold label
}

TEST(RichText, LabelWithRichTextOffShowsTagsButBreaksLines) {
    engine::Scene s;
    auto* t = s.CreateObject("Label")->AddComponent<Text>();
    t->text = "<b>x</b>\ny";
    t->fontSize = 40;
    // Read while rich text is still on, so the tags are gone and the line break comes back as a
    // newline.
    EXPECT_EQ(t->plainText(), "x\ny");
    t->richText = false;
    EXPECT_EQ(Describe(t->runs()), "<b>x</b>@40 / y@40");
}
