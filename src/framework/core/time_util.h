#pragma once
// Timestamps and date-times in the game's fixed time zone (UTC+8 unless set
// otherwise), dates as text, relative day names and durations. A DateTime is
// a wall-clock time in that zone, without a zone of its own.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

class TimeUtil {
public:
    // 1970-01-01 00:00:00 plus the zone's offset: the date-time of Unix time 0.
    static DateTime Date1970();
    static int TimeZoneSeconds() { return ms_time_zone_second; }
    static void SetTimeZoneSeconds(int seconds) { ms_time_zone_second = seconds; }

    static DateTime GetDataTimeByTimestamp(int64_t timestamp);
    // "2024:05:01 13:45:00"; nothing when the text holds no such date-time.
    static std::optional<DateTime> GetDataTimeByString(std::string_view time);
    // "今天 13:45", "昨天 ...", "明天 ..." or "2024.5.113:45"; now is the engine's
    // wall clock when `now_timestamp` is 0.
    static std::string ConvertTimestampToDateString(int64_t timestamp, int64_t now_timestamp);
    // Whole seconds since Date1970, truncated toward zero.
    static int64_t GetTimestampByDataTime(DateTime time);
    static std::chrono::milliseconds GetDateTimeSpan(DateTime a, DateTime b);
    // Milliseconds since 1970-01-01 08:00:00, whatever the zone.
    static int64_t GetTimestamp(DateTime time);
    // Seconds of the engine's wall clock since Date1970 read as a wall-clock time.
    static int64_t GetLocationTimeStamp();
    static std::string GetDateString(DateTime time, bool include_time, bool include_year);
    // "01:02:05" for 3725; hours may pass 23.
    static std::string ConvertSecsToTime(int iLeftSecs);

private:
    static inline int ms_time_zone_second = 28800;
};

}  // namespace framework
