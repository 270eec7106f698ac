/*
 * Parses tagged text and checks the visible string, the styled runs over it and the maps from
 * source characters to visible bytes. A helper writes the runs as one string, so a table of cases
 * can compare styles as text, while the later tests read the parsed structure directly. Tags that
 * are malformed or lack a partner are expected to stay in the text.
 */
#include "engine/text/markup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Markup;
using engine::ParseMarkup;

// Writes the runs as "text[style]|text[style]" with b (bold), a colour in hex and s (size).
std::string Runs(const Markup& m) {
    std::string out;
    for (const auto& run : m.runs) {
        if (!out.empty()) out += "|";
        // A run's begin and end are byte offsets into the visible string, with the end excluded.
        out += m.visible.substr(size_t(run.begin), size_t(run.end - run.begin));
        std::string style;
        if (run.style.bold) style += "b";
        if (run.style.color) {
            // Rounds because 128 / 255 * 255 may come out just below 128 in floating point, and
            // cutting it off would print 7f for 80.
            auto hex = [](float c) { return fmt::format("{:02x}", int(std::lround(c * 255))); };
            const auto& c = *run.style.color;
            style += "#" + hex(c.r) + hex(c.g) + hex(c.b) + hex(c.a);
        }
        if (run.style.size > 0) style += fmt::format("s{}", run.style.size);
        if (!style.empty()) out += "[" + style + "]";
    }
    return out;
}

struct Case {
    const char* source;
    const char* runs;  // what is shown, run by run
};

class MarkupCases : public testing::TestWithParam<Case> {};

TEST_P(MarkupCases, ShowsTheTextInItsStyles) {
    EXPECT_EQ(Runs(ParseMarkup(GetParam().source)), GetParam().runs) << GetParam().source;
}

// Tags may cross: in the case with x and y, closing b ends bold alone, so y keeps the colour until
// its own closing tag.
INSTANTIATE_TEST_SUITE_P(
    Tags, MarkupCases,
    testing::Values(Case{"plain", "plain"}, Case{"<b>bold</b> x", "bold[b]| x"},
                    Case{"<color=#ff0000>red</color>!", "red[#ff0000ff]|!"},
                    Case{"<color=#00ff0080>half</color>", "half[#00ff0080]"},
                    Case{"<color=\"#0000ff\">q</color>", "q[#0000ffff]"},
                    Case{"<size=30>big</size> <size=12.5>s</size>", "big[s30]| |s[s12.5]"},
                    Case{"<color=#ff0000>a<color=#00ff00>b</color>c</color>",
                         "a[#ff0000ff]|b[#00ff00ff]|c[#ff0000ff]"},
                    Case{"<b><color=#ffffff>x</b>y</color>", "x[b#ffffffff]|y[#ffffffff]"},
                    // Malformed or unpaired tags are shown as written.
                    Case{"<color=#ff00>x</color>", "<color=#ff00>x</color>"},
                    Case{"<color=red>x</color>", "<color=red>x</color>"},
                    Case{"<b>never closed", "<b>never closed"}, Case{"stray</b>", "stray</b>"},
                    Case{"<size=0>x</size><size=-2>y</size><size=ten>z</size>",
                         "<size=0>x</size><size=-2>y</size><size=ten>z</size>"},
                    Case{"<i>x</i><colour=#fff>", "<i>x</i><colour=#fff>"},
                    Case{"a < b > c <", "a < b > c <"}, Case{"<<b>x</b>>", "<|x[b]|>"},
                    Case{"<b>1</b><b>2", "1[b]|<b>2"}, Case{"", ""}));

TEST(Markup, SourceIndicesLandOnTheVisibleText) {
    Markup m = ParseMarkup("a<b>\xE4\xB8\xAD</b>z");  // a<b>中</b>z
    EXPECT_EQ(m.visible, "a\xE4\xB8\xADz");
    ASSERT_EQ(m.sourceLength(), 10);
    // Indexed by source code point, with one more entry for the end. The a, the three characters
    // of the opening tag, the ideograph, the four of the closing tag and the z make 10. A tag's
    // characters map to the byte where the following text starts, and the ideograph takes three
    // bytes, hence the jump from 1 to 4.
    EXPECT_EQ(m.byteOfSource, (std::vector<int>{0, 1, 1, 1, 1, 4, 4, 4, 4, 4, 5}));
    EXPECT_EQ(m.shown,
              (std::vector<bool>{true, false, false, false, true, false, false, false, false, true}));
}

TEST(Markup, BoxTagsLeaveAPlaceholder) {
    Markup m = ParseMarkup("x<quad sprite=coin size=40/>y<quad size=50% />");
    // Each box leaves one U+FFFC, three bytes in UTF-8, so that it has a position in the text. The
    // first follows x and so begins at byte 1.
    EXPECT_EQ(m.visible, "x\xEF\xBF\xBCy\xEF\xBF\xBC");
    ASSERT_EQ(m.boxes.size(), 2u);
    EXPECT_EQ(m.boxes[0].sprite, "coin");
    EXPECT_EQ(m.boxes[0].size, 40);
    EXPECT_EQ(m.boxes[0].byte, 1);
    EXPECT_TRUE(m.boxes[1].percent);
    EXPECT_TRUE(m.shown[1]);  // the tag's first code point stands for the box
    EXPECT_FALSE(m.shown[2]);
    EXPECT_EQ(Runs(ParseMarkup("<quad sprite=coin/>")), "<quad sprite=coin/>");  // no size
}

TEST(Markup, InvalidUtf8BecomesReplacementCharacters) {
    Markup m = ParseMarkup("a\xFF\xC3(\xE4\xB8");
    // Each bad byte gets its own U+FFFD: FF, C3 without its continuation, and both E4 and B8 of a
    // sequence cut short. With the a and the bracket that makes 6 code points.
    EXPECT_EQ(m.visible, "a\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(m.sourceLength(), 6);
}

TEST(Markup, PlainModeShowsTagsAsText) {
    // With false as the second argument tags are not read, so the whole source is one run.
    Markup m = ParseMarkup("<b>x</b>", false);
    EXPECT_EQ(m.visible, "<b>x</b>");
    EXPECT_EQ(m.runs.size(), 1u);
}

}  // namespace
