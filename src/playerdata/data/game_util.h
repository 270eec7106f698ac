#pragma once
// The game's small helpers for player data: numbers read from text, time
// texts, the clock kept in step with the server, calendar days (counted in
// UTC+8, the game's time zone), an MD5 digest and name filters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playerdata {

// A whole decimal number with an optional leading "-", read the same in every
// locale; nothing for any other text or a number beyond 32 bits.
std::optional<int> ReadInt(std::string_view text);
inline int ParseInt(std::string_view text, int fallback) { return ReadInt(text).value_or(fallback); }

// "01:02:05"; the hours are not limited. FormatLeftTime drops a zero hour: "59:59".
std::string FormatTime(int seconds);
std::string FormatLeftTime(int seconds);

// A calendar date in the game's time zone.
struct CalendarDate {
    int year, month, day;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};
CalendarDate CalendarDateOf(int64_t unixSeconds);
int CalendarDayOfMonth(int64_t unixSeconds);
bool IsSameDay(int64_t time1, int64_t time2);
// Whether a start at `now` begins a new day after one at `lastOpen` (negative
// when there was none): the clock moved on and the whole date differs, so a
// return exactly a month later counts.
bool IsNewCalendarDay(int64_t lastOpen, int64_t now);

// The server's time in milliseconds, carried forward on the engine's wall clock.
class ServerClock {
public:
    static int64_t CurrServiceTime();
    static void SetCurrServiceTime(int64_t milliseconds);
    static int ServerTimeSec() { return static_cast<int>(CurrServiceTime() / 1000); }
};

// 32 lower-case hex digits.
std::string GetMD5Hash(std::string_view bytes);

// '[', ']', '#', '|' and '=' become '*'.
std::string DoFilterName(std::string_view name);
// Drops every character outside the basic multilingual plane, most emoji among them.
std::string RemoveEmoji(std::string_view text);
// Display width: 1 for each UTF-16 unit up to 127, 2 for any other.
int GetStringLen(std::string_view text);

}  // namespace playerdata
