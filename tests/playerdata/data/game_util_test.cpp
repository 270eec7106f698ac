#include "playerdata/data/game_util.h"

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

TEST(TimeTexts, PadEachFieldAndLeaveHoursUnlimited) {
    EXPECT_EQ(playerdata::FormatTime(59), "00:00:59");
    EXPECT_EQ(playerdata::FormatTime(360000), "100:00:00");
    EXPECT_EQ(playerdata::FormatLeftTime(3599), "59:59");
    EXPECT_EQ(playerdata::FormatLeftTime(3600), "01:00:00");
}

TEST(Numbers, ReadOnlyWholeDecimalNumbers) {
    EXPECT_EQ(playerdata::ReadInt("-42"), -42);
    for (const char* bad : {"", "+1", " 1", "1 ", "1.5", "0x10", "2147483648", "1e3"})
        EXPECT_FALSE(playerdata::ReadInt(bad)) << bad;
    EXPECT_EQ(playerdata::ParseInt("x", 7), 7);
}

TEST(TextFilters, MaskNameMarksAndDropEmoji) {
    EXPECT_EQ(playerdata::DoFilterName("a[b]#c|d=e"), "a*b**c*d*e");
    EXPECT_EQ(playerdata::RemoveEmoji("好\xF0\x9F\x98\x80吃"), "好吃");
    EXPECT_EQ(playerdata::GetStringLen("a\xC3\xA9"), 3);  // é counts two
}

TEST(Hashes, Md5IsLowerCaseHex) {
    EXPECT_EQ(playerdata::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(playerdata::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(ServerClock, CarriesTheServerTimeForwardOnTheWallClock) {
    playerdata::ServerClock::SetCurrServiceTime(1'000'000'000'000);
    int64_t now = playerdata::ServerClock::CurrServiceTime();
    EXPECT_GE(now, 1'000'000'000'000);
    EXPECT_LT(now, 1'000'000'010'000);
    EXPECT_EQ(playerdata::ServerClock::ServerTimeSec(), static_cast<int>(now / 1000));
}

}  // namespace
