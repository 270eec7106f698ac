/*
 * Checks conversions between text and numbers, lists and maps, the measuring and decoding of
 * UTF-8, and the display forms of numbers. The tests call static functions on literal input and
 * share no state. Bad input is handled in two ways that callers have to tell apart: ToIntArray
 * puts 0 in place of an item, while ToIntDict and ParseNumber give no value at all.
 */
#include "framework/core/string_util.h"
#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(StringUtil, ListsOfNumbers) {
    EXPECT_EQ(StringUtil::ToIntArray("1;x|3"), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(StringUtil::ToIntArray("1;;2"), (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(StringUtil::ToIntArray("  ").empty());
    EXPECT_EQ(StringUtil::ToIntArray("4,5", ","), (std::vector<int>{4, 5}));
    // Items pair up as key and value, so the 3 without a partner is dropped.
    EXPECT_EQ(StringUtil::ToIntDict("1;2;3"), (std::map<int, int>{{1, 2}}));
    EXPECT_EQ(StringUtil::ToIntDict("1;2;1;5"), std::nullopt);
    EXPECT_EQ(StringUtil::ToIntDict("1;x"), std::nullopt);
    EXPECT_EQ(StringUtil::ArrayToString(std::vector<int>{1, -2, 3}, ';'), "1;-2;3");
    EXPECT_EQ(StringUtil::DictToString(std::map<int, int>{{1, 2}, {3, 4}}, ':', ','), "1:2,3:4");
    // "c" has one part and "d:1:2" has three, so both are skipped; a repeated key, as below, voids
    // the whole map.
    EXPECT_EQ(StringUtil::StringToDict("a:1,b:2,c,d:1:2", ':', ','),
              (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(StringUtil::StringToDict("a:1,a:2", ':', ','), std::nullopt);
}

TEST(StringUtil, TextIsMeasuredByCodePoint) {
    // ASCII letters count 1 and these characters 2, so the sum is 2 * 1 + 2 * 2 = 6.
    EXPECT_EQ(StringUtil::GetCharLength("ok煎饼"), 6);
    EXPECT_EQ(StringUtil::GetCharLength("\xE7\x85"), 4);  // each byte of a cut-off character is replaced
    EXPECT_EQ(StringUtil::DecodeUtf8("a\xC0\xAF"), U"a\uFFFD\uFFFD");  // overlong forms are refused
    std::string back;
    for (char32_t c : StringUtil::DecodeUtf8("ok煎饼😀")) engine::utf8::Append(back, c);
    EXPECT_EQ(back, "ok煎饼😀");
}

TEST(StringUtil, GroupedPutsACommaBetweenEveryThreeDigitsBeforeThePoint) {
    EXPECT_EQ(StringUtil::Grouped(1234567.891, 2), "1,234,567.89");
    EXPECT_EQ(StringUtil::Grouped(-1234.5, 1), "-1,234.5");
    EXPECT_EQ(StringUtil::Grouped(999, 0), "999");
}

TEST(StringUtil, NumbersInShortForm) {
    EXPECT_EQ(StringUtil::NumberToString(1023, 2), "1023");
    EXPECT_EQ(StringUtil::NumberToString(1536, 1), "1.5K");
    EXPECT_EQ(StringUtil::NumberToString(3145728, 0), "3M");
    // 1048575 / 1024 is about 1023.999, which rounds to 1,024. The unit is chosen before the
    // rounding, so it stays K.
    EXPECT_EQ(StringUtil::NumberToString(1048575, 0), "1,024K");
    EXPECT_EQ(StringUtil::NumberToString(int64_t(5000) * 1048576, 1), "5,000.0M");
}

TEST(StringUtil, CountsGroupTheirThousands) {
    struct Case {
        int64_t number;
        const char* shown;
    };
    // -999 shows that the sign is not counted as a digit, and INT64_MIN has no positive
    // counterpart in int64_t.
    for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{50000, "50,000"},
                   Case{123456789, "123,456,789"}, Case{-1234, "-1,234"}, Case{-999, "-999"},
                   Case{INT64_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(StringUtil::GroupDigits(c.number), c.shown) << c.number;
}

TEST(StringUtil, NumbersParseWholeAndWithoutTheLocale) {
    EXPECT_EQ(StringUtil::ParseNumber<int>(" +42 "), 42);
    EXPECT_EQ(StringUtil::ParseNumber<int>("42x"), std::nullopt);
    EXPECT_EQ(StringUtil::ParseNumber<int>("3000000000"), std::nullopt);
    EXPECT_EQ(StringUtil::ParseNumber<float>("0.5"), 0.5f);
    EXPECT_EQ(StringUtil::ParseNumber<float>("0,5"), std::nullopt);
    EXPECT_EQ(StringUtil::ParseBool("TRUE"), true);
    EXPECT_EQ(StringUtil::ParseBool("yes"), std::nullopt);
}

}  // namespace
}  // namespace framework
