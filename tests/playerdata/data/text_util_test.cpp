/*
 * Checks three ways of keeping text within a width: cutting a string to a prefix, limiting what an
 * input field accepts, and shortening a label until it fits its rectangle. The first two count
 * fixed widths per character, while the label relies on the width its own font gives. Fields are
 * tested by typing one character at a time, so a refused character is simply missing from the
 * result.
 */
#include "playerdata/data/text_util.h"

#include "actions/effects/input_field_ex.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

namespace {

// Characters below code 256 count 1, which makes é narrower here than in GetStringLen, where it
// counts 2. An emoji counts 4, so "ab" with one needs 1 + 1 + 4 = 6 and loses it whole at 5.
TEST(CutSubstring, KeepsTheWidestPrefixAndNeverSplitsACharacter) {
    struct Case {
        const char* text;
        int width;
        const char* cut;
    };
    const Case cases[] = {
        {"abcdefghijkl", 10, "abcdefghij"},
        {"灯笼巷小吃摊abc", 10, "灯笼巷小吃"},
        {"中中", 3, "中"},  // the second would end at 4
        {"a中", 3, "a中"},  // exactly 3
        {"a中b中", 4, "a中b"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},  // é is below 256 here: width 1
        {"ab\xF0\x9F\x98\x80", 3, "ab"},
        {"ab\xF0\x9F\x98\x80", 5, "ab"},  // the walk ends inside the emoji: half of it is no character
        {"ab\xF0\x9F\x98\x80", 6, "ab\xF0\x9F\x98\x80"},
        {"short", 20, "short"},
        {"", 4, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(playerdata::CutSubstring(c.text, c.width), c.cut) << c.text;
}

class TextFieldsTest : public testing::Test {
protected:
    engine::InputField& Field(int limit) {
        auto& field = world.CreateObject("field", nullptr, true).Add<engine::InputField>();
        field.characterLimit = limit;
        return field;
    }
    // Feeds the characters one by one as typing does; returns what the field took.
    static std::string Type(engine::InputField& field, std::string_view typed) {
        std::u32string value;
        // Typing goes on at the end of the text. A zero from Validate means refused; otherwise its
        // answer is added, which need not be the character typed.
        for (char32_t c : engine::utf8::Decode(typed))
            if (char32_t accepted = field.Validate(value, value.size(), c)) value += accepted;
        return engine::utf8::Encode(value);
    }
    // The fields and labels are created in this world, so references to them must not be used
    // beyond the test.
    engine::World world;
};

TEST_F(TextFieldsTest, ALimitedFieldTakesTwiceItsLimitInWidth) {
    engine::InputField& field = Field(5);
    playerdata::SetLimitedInput(field);
    // The field's own limit has been replaced by a width of 2 * 5 = 10, room for ten letters or
    // five Chinese characters. The limit must therefore be set before SetLimitedInput is called.
    EXPECT_EQ(field.characterLimit, 0);
    EXPECT_EQ(Type(field, "abcdefghijk"), "abcdefghij");
    EXPECT_EQ(Type(field, "灯笼巷小吃摊"), "灯笼巷小吃");
    EXPECT_EQ(Type(field, "灯笼巷小a吃"), "灯笼巷小a");  // the last one would make 11

    engine::InputField& unlimited = Field(0);
    playerdata::SetLimitedInput(unlimited);
    // A limit of 0 means none, so no validator is installed.
    EXPECT_FALSE(unlimited.validator);
}

TEST_F(TextFieldsTest, EmojiMaskingKeepsTheFieldsOwnRulesAndLeavesMaskingFieldsAlone) {
    engine::InputField& field = Field(2);
    playerdata::SetLimitedInput(field);
    playerdata::SetMaskRemoji(field);
    // The width rule was installed first and must still hold under the masking: 2 * 2 = 4 leaves
    // room for exactly "abcd".
    EXPECT_EQ(Type(field,
                   "a\xF0\x9F\x98\x80"
                   "bcd"),
              "abcd");

    auto& masking = world.CreateObject("masking", nullptr, true).Add<effects::InputFieldEx>();
    playerdata::SetMaskRemoji(masking);
    EXPECT_EQ(Type(masking, "\xF0\x9F\x98\x80x"), "x");  // filtered once, not twice
}

TEST_F(TextFieldsTest, ALabelIsShortenedUntilItFitsItsRectangle) {
    auto& object = world.CreateObject("label", nullptr, true);
    auto& label = object.Add<engine::Text>();
    label.fontSize = 20;
    label.text = "Lantern";
    // One unit wider than "Lantern", so that word fits and the longer text below has to be cut.
    object.rect()->SetSizeDelta({label.preferredWidth() + 1, 30});

    playerdata::CutStringByTextWidth("Lantern", &label, "!");
    EXPECT_EQ(label.text, "Lantern");  // it fits: no suffix either

    playerdata::CutStringByTextWidth("Lantern Lane night market", &label, "!");
    EXPECT_TRUE(label.text.ends_with("...!")) << label.text;
    EXPECT_LE(label.preferredWidth(), object.rect()->size().x);
    // Taking off the four bytes of "...!" leaves the part that was kept, which must be an
    // unchanged beginning of the input.
    std::string kept = label.text.substr(0, label.text.size() - 4);
    EXPECT_TRUE(std::string_view("Lantern Lane night market").starts_with(kept));

    // Too narrow for any character. Shortening stops at the first character plus the dots and does
    // not go on to an empty label.
    object.rect()->SetSizeDelta({1, 30});
    playerdata::CutStringByTextWidth("灯笼巷", &label, "");
    EXPECT_EQ(label.text, "灯...");  // the last try stays, too wide as it is
    playerdata::CutStringByTextWidth("灯", &label, "");
    // A single character cannot be shortened further, so it stays without dots even though it is
    // too wide.
    EXPECT_EQ(label.text, "灯");
    playerdata::CutStringByTextWidth("anything", nullptr, "");  // no label: nothing to do
}

}  // namespace
