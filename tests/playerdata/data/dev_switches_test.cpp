/*
 * Checks two kinds of settings read from text: colours in hex or HTML notation, and log levels
 * given as a colon-separated list. The hex reader throws on bad input while the HTML reader
 * returns false, so a caller has to handle each in its own way. LogLevel is static, which is why
 * the last test empties it again at its end.
 */
#include "playerdata/data/color_util.h"
#include "playerdata/data/debug_util.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Color;
using playerdata::ColorUtil;

TEST(ColorUtil, HexStringsReadAsRgbaWithOpaqueDefaults) {
    EXPECT_EQ(ColorUtil::ParseHexString("#FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(ColorUtil::ParseHexString("00FF00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(ColorUtil::ParseHexString(""), Color::White());
    for (const char* bad : {"#GG0000", "123456789", "#"})
        EXPECT_THROW(ColorUtil::ParseHexString(bad), std::invalid_argument) << bad;
}

TEST(ColorUtil, HtmlColoursParseShortFormsAndNamesAndCacheOnRequest) {
    Color c;
    EXPECT_TRUE(ColorUtil::TryParseHtmlString("#f80", c, false));
    // Short forms double each digit: f80 reads as ff, 88, 00, and alpha is full.
    EXPECT_EQ(c, (Color{1, 0x88 / 255.0f, 0, 1}));
    EXPECT_TRUE(ColorUtil::TryParseHtmlString("#0000ff80", c, false));
    EXPECT_EQ(c, (Color{0, 0, 1, 128 / 255.0f}));
    EXPECT_TRUE(ColorUtil::TryParseHtmlString("Grey", c, false));
    EXPECT_EQ(c, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    for (const char* bad : {"", "#12", "#12345", "reddish", "#xyz"})
        EXPECT_FALSE(ColorUtil::TryParseHtmlString(bad, c, true)) << bad;

    EXPECT_TRUE(ColorUtil::TryParseHtmlString("#123", c, true));
    Color again{0, 0, 0, 0};
    // This call has to overwrite the transparent black it starts from, whether the answer is
    // remembered or parsed anew.
    EXPECT_TRUE(ColorUtil::TryParseHtmlString("#123", again, false));
    EXPECT_EQ(again, c);
}

TEST(DebugUtil, LevelsAreTheFieldsAboveZero) {
    playerdata::DebugUtil::LogLevel = "";
    EXPECT_FALSE(playerdata::DebugUtil::IsLevelOn(0));
    playerdata::DebugUtil::LogLevel = "1:0:x:3";
    // Fields count from 0: 1 and 3 are above zero, x is no number, and 4 and -1 lie outside the
    // list.
    const std::pair<int, bool> levels[] = {{0, true}, {1, false}, {2, false},
                                           {3, true}, {4, false}, {-1, false}};
    for (auto [index, on] : levels) EXPECT_EQ(playerdata::DebugUtil::IsLevelOn(index), on) << index;
    playerdata::DebugUtil::LogLevel = "";
}

}  // namespace
