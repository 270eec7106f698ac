#pragma once
// The game's small helpers for player data: numbers read from text, time
// texts, the clock kept in step with the server, calendar days (counted in
// UTC+8, the game's time zone), an MD5 digest, name filters and text widths.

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
// "true" or "false" in any letter case, else the fallback.
bool ParseBool(std::string_view text, bool fallback);
// The decimal digits of a positive number, least significant first: 123 gives
// 3, 2, 1. Zero and negative numbers have none.
std::vector<int> SplitInteger(int num);
// Bars of signal, 3 to 0, for a reply that took that many milliseconds.
int GetSignalLevel(int replyMilliseconds);

// Both ends included.
inline bool IsBetweenTime(int64_t time, int64_t start, int64_t end) { return start <= time && time <= end; }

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

// The server's time in milliseconds, carried forward on the engine's real
// time since start, so a player who moves the system clock does not move it.
// Before it is first set it reads the real time since start.
class ServerClock {
public:
    static int64_t CurrServiceTime();
    static void SetCurrServiceTime(int64_t milliseconds);
    static int ServerTimeSec() { return static_cast<int>(CurrServiceTime() / 1000); }
};
// Whether the server clock's hour of the day (UTC+8) lies in
// [beginTime / 3600, endTime / 3600), both given in seconds of the day.
bool IsBetweenActivityTimes(int beginTime, int endTime);

// 32 lower-case hex digits.
std::string GetMD5Hash(std::string_view bytes);

// '[', ']', '#', '|' and '=' become '*'.
std::string DoFilterName(std::string_view name);
// Drops every character outside the basic multilingual plane, most emoji among them.
std::string RemoveEmoji(std::string_view text);
// Display width: 1 for each UTF-16 unit up to 127, 2 for any other, so a
// character beyond the basic plane (a pair of units) counts 4.
int GetStringLen(std::string_view text);
int GetStringLen(std::u32string_view text);
int GetCharLen(char32_t c);
// The length in bytes of the text in the GB2312 encoding: 1 for ASCII, 2 for
// a character the encoding has, 1 for the "?" that stands for any other.
int GetStringBytesLen(std::string_view text);
// The name cut to a display width of 10, with "..." when anything was cut.
std::string GetShortName(std::string_view name);
// Names pass as they are: nothing in a name needs escaping today.
inline std::string EscapeInvalidChar(std::string_view text) { return std::string(text); }

}  // namespace playerdata
