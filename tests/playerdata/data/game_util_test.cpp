/*
 * Pins the game's time, text and number helpers to exact results, mostly at the edges where an
 * answer changes. Calendar days and activity hours are counted in UTC+8, so the day cases are
 * built from one midnight in that zone plus whole days. The server clock moves on as a World is
 * stepped, so its tests create a World before they touch it.
 */
#include "playerdata/data/game_util.h"

#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

// 2024-01-31 16:00:00 UTC is 2024-02-01 00:00:00 in UTC+8.
constexpr int64_t kFebFirstMidnight = 1706716800;
constexpr int64_t kDaySeconds = 86400;

TEST(CalendarDays, CountInUtcPlusEight) {
    EXPECT_EQ(playerdata::CalendarDateOf(kFebFirstMidnight), (playerdata::CalendarDate{2024, 2, 1}));
    EXPECT_EQ(playerdata::CalendarDateOf(kFebFirstMidnight - 1), (playerdata::CalendarDate{2024, 1, 31}));
    // 2023-12-31 16:00 UTC is already the new year.
    EXPECT_EQ(playerdata::CalendarDateOf(1704038400), (playerdata::CalendarDate{2024, 1, 1}));
    EXPECT_EQ(playerdata::CalendarDateOf(1704038399), (playerdata::CalendarDate{2023, 12, 31}));
}

// Dates are compared, not elapsed time: one second over midnight makes a new day, while 86399
// seconds within one date do not. Comparing the day number alone would miss 1 February to 1 March,
// and comparing month and day alone would miss a whole year.
TEST(CalendarDays, ANewDayIsAnyOtherDateLaterOn) {
    struct Case {
        int64_t last, now;
        bool isNew;
    };
    const Case cases[] = {
        {kFebFirstMidnight - 1, kFebFirstMidnight, true},                 // across a month's end
        {kFebFirstMidnight, kFebFirstMidnight + kDaySeconds - 1, false},  // the same day
        {kFebFirstMidnight, kFebFirstMidnight + 29 * kDaySeconds,
         true},  // 1 March: same day number after a month
        {kFebFirstMidnight + 14 * kDaySeconds, kFebFirstMidnight + 43 * kDaySeconds,
         true},                                                       // 15 Feb to 15 Mar
        {1704038399, 1704038400, true},                               // across the year's end
        {1704038400, 1704038400 + 366 * kDaySeconds, true},           // the same date a year on
        {kFebFirstMidnight + kDaySeconds, kFebFirstMidnight, false},  // the clock went back
        {-1, kFebFirstMidnight, true},                                // never opened
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerdata::IsNewCalendarDay(c.last, c.now), c.isNew) << c.last << " " << c.now;
}

// FormatTime writes the hours even when they are zero, and 360000 / 3600 gives three digits of
// them. FormatLeftTime leaves the hours out below 3600 seconds.
TEST(TimeTexts, PadEachFieldAndLeaveHoursUnlimited) {
    EXPECT_EQ(playerdata::FormatTime(59), "00:00:59");
    EXPECT_EQ(playerdata::FormatTime(360000), "100:00:00");
    EXPECT_EQ(playerdata::FormatLeftTime(3599), "59:59");
    EXPECT_EQ(playerdata::FormatLeftTime(3600), "01:00:00");
}

TEST(Numbers, ReadOnlyWholeDecimalNumbers) {
    EXPECT_EQ(playerdata::ReadInt("-42"), -42);
    // 2147483648 is one above the largest 32-bit int, so it is refused rather than wrapped. The
    // other texts fail because the whole string must be the number, without spaces, a plus sign or
    // a tail.
    for (const char* bad : {"", "+1", " 1", "1 ", "1.5", "0x10", "2147483648", "1e3"})
        EXPECT_FALSE(playerdata::ReadInt(bad)) << bad;
    // ParseInt answers with the caller's fallback where ReadInt has no value.
    EXPECT_EQ(playerdata::ParseInt("x", 7), 7);
}

TEST(TextFilters, MaskNameMarksAndDropEmoji) {
    // Each mark becomes one star, so neighbours such as ] and # give two and the length stays the
    // same.
    EXPECT_EQ(playerdata::DoFilterName("a[b]#c|d=e"), "a*b**c*d*e");
    EXPECT_EQ(playerdata::RemoveEmoji("好\xF0\x9F\x98\x80吃"), "好吃");
    EXPECT_EQ(playerdata::GetStringLen("a\xC3\xA9"), 3);  // é counts two
}

TEST(Hashes, Md5IsLowerCaseHex) {
    EXPECT_EQ(playerdata::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(playerdata::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(ServerClock, RunsOnRealTimeSinceStartWhateverTheSystemClockDoes) {
    engine::World world;
    double wall = 1'700'000'000;
    // The lambda reads wall by reference, so changing the variable later acts as a change of the
    // system clock.
    world.clock().wallClock = [&] { return wall; };
    world.Step(2.5);
    EXPECT_EQ(playerdata::ServerClock::CurrServiceTime(), 2500);  // not yet set: the real time itself

    playerdata::ServerClock::SetCurrServiceTime(1'000'000'000'000);
    wall -= 86400;  // the player sets the system clock a day back
    world.Step(1.5);
    // The set time plus the 1500 ms stepped since; the day taken off the wall clock leaves no
    // trace. The seconds below are this value with the part under one second dropped.
    EXPECT_EQ(playerdata::ServerClock::CurrServiceTime(), 1'000'000'001'500);
    EXPECT_EQ(playerdata::ServerClock::ServerTimeSec(), 1'000'000'001);
}

TEST(ServerClock, ActivityHoursAreThoseOfTheServerClockInUtcPlusEight) {
    engine::World world;
    // 2024-02-01 09:30 in UTC+8.
    const int halfPastNine = 9 * 3600 + 1800;
    // The clock is set in milliseconds, hence the factor of 1000 on a sum of seconds.
    playerdata::ServerClock::SetCurrServiceTime((kFebFirstMidnight + halfPastNine) * 1000);
    EXPECT_TRUE(playerdata::IsBetweenActivityTimes(9 * 3600, 10 * 3600));
    // The start, 35999 seconds, is 09:59:59 and later than 09:30, yet both lie in hour 9.
    EXPECT_TRUE(playerdata::IsBetweenActivityTimes(9 * 3600 + 3599, 12 * 3600));  // whole hours count
    EXPECT_FALSE(playerdata::IsBetweenActivityTimes(8 * 3600, 9 * 3600));         // the end hour is out
    EXPECT_FALSE(playerdata::IsBetweenActivityTimes(10 * 3600, 20 * 3600));
    // Unlike the activity hours, this range includes both of its ends.
    EXPECT_TRUE(playerdata::IsBetweenTime(5, 5, 9) && playerdata::IsBetweenTime(9, 5, 9));
    EXPECT_FALSE(playerdata::IsBetweenTime(10, 5, 9));
}

TEST(Numbers, DigitsSignalBarsAndSwitches) {
    // Digits come lowest first, so 123 gives 3, 2, 1. Zero and negative numbers give no digits at
    // all, so a caller that shows a zero must add it itself.
    EXPECT_EQ(playerdata::SplitInteger(123), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(playerdata::SplitInteger(10), (std::vector<int>{0, 1}));
    EXPECT_TRUE(playerdata::SplitInteger(0).empty());
    EXPECT_TRUE(playerdata::SplitInteger(-5).empty());

    // The delay in milliseconds falls into ranges that include their lower end: 0 to 149 gives 3
    // bars, 150 to 249 gives 2, 250 to 399 gives 1, and from 400 on there are none. A negative
    // delay also gives none.
    const std::pair<int, int> bars[] = {{-1, 0},  {0, 3},   {149, 3}, {150, 2}, {249, 2},
                                        {250, 1}, {399, 1}, {400, 0}, {5000, 0}};
    for (auto [ms, level] : bars) EXPECT_EQ(playerdata::GetSignalLevel(ms), level) << ms;

    // Here and in the next line the fallback is the opposite of the expected answer, so it cannot
    // be what makes the check pass.
    EXPECT_TRUE(playerdata::ParseBool("TRUE", false));
    EXPECT_FALSE(playerdata::ParseBool("False", true));
    EXPECT_TRUE(playerdata::ParseBool("yes", true));
}

// The two measures differ: width is counted on the text as it stands, gbBytes after conversion to
// GB2312, where a character the set lacks shrinks to one "?". For "Hi", an emoji and 好 the width
// is 2 + 4 + 2 = 8 and the byte count 2 + 1 + 2 = 5.
TEST(TextWidths, CountDisplayWidthAndGb2312Bytes) {
    struct Case {
        const char* text;
        int width, gbBytes;
    };
    const Case cases[] = {
        {"abc", 3, 3},
        {"灯笼巷", 6, 6},
        {"a灯b", 4, 4},
        {"\xC3\xA9", 2, 2},          // é is among GB2312's pinyin letters
        {"燈籠", 4, 2},              // traditional characters are not: each becomes "?"
        {"\xF0\x9F\x98\x80", 4, 1},  // an emoji is two UTF-16 units wide, one "?" long
        {"Hi\xF0\x9F\x98\x80好", 8, 5},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(playerdata::GetStringLen(c.text), c.width) << c.text;
        EXPECT_EQ(playerdata::GetStringBytesLen(c.text), c.gbBytes) << c.text;
    }
    EXPECT_EQ(playerdata::GetCharLen(U'a'), 1);
    EXPECT_EQ(playerdata::GetCharLen(U'\u00e9'), 2);
}

// Ten is a display width, not a count of characters: five Chinese characters fill it. The ellipsis
// comes on top of the ten, and a name of exactly ten stays whole.
TEST(TextWidths, ShortNamesCutAtTenWithAnEllipsis) {
    EXPECT_EQ(playerdata::GetShortName("短名"), "短名");
    EXPECT_EQ(playerdata::GetShortName("abcdefghijkl"), "abcdefghij...");
    EXPECT_EQ(playerdata::GetShortName("abcdefghij"), "abcdefghij");
    EXPECT_EQ(playerdata::GetShortName("灯笼巷的小吃摊"), "灯笼巷的小...");
}

}  // namespace
