#include "framework/core/time_util.h"

#include "engine/scene/world.h"
#include "framework/core/pattern.h"
#include "framework/core/string_util.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace framework {
namespace {

using namespace std::chrono;

struct Parts {
    year_month_day date;
    hh_mm_ss<milliseconds> clock;
};

Parts Split(DateTime time) {
    auto day = floor<days>(time);
    return {year_month_day(day), hh_mm_ss<milliseconds>(time - day)};
}

}  // namespace

DateTime TimeUtil::Date1970() { return DateTime(local_days(1970y / 1 / 1)) + seconds(ms_time_zone_second); }

DateTime TimeUtil::GetDataTimeByTimestamp(int64_t timestamp) { return Date1970() + seconds(timestamp); }

std::optional<DateTime> TimeUtil::GetDataTimeByString(std::string_view time) {
    static const Pattern format(R"((\d{4}):(\d{2}):(\d{2}) (\d{2}):(\d{2}):(\d{2}))");
    auto match = format.Match(time);
    if (!match) return std::nullopt;
    int n[6];
    for (int i = 0; i < 6; ++i) n[i] = StringUtil::ParseNumber<int>((*match)[i + 1]).value_or(0);
    year_month_day date{year(n[0]), month(unsigned(n[1])), day(unsigned(n[2]))};
    if (!date.ok() || n[3] > 23 || n[4] > 59 || n[5] > 59) return std::nullopt;
    return DateTime(local_days(date)) + hours(n[3]) + minutes(n[4]) + seconds(n[5]);
}

std::string TimeUtil::ConvertTimestampToDateString(int64_t timestamp, int64_t now_timestamp) {
    if (now_timestamp == 0) now_timestamp = int64_t(std::floor(engine::World::Current().clock().WallNow()));
    Parts target = Split(GetDataTimeByTimestamp(timestamp));
    Parts now = Split(GetDataTimeByTimestamp(now_timestamp));
    // Whole dates are compared, so that the same day of another year is not today.
    auto daysAway = (local_days(target.date) - local_days(now.date)).count();
    std::string clock =
        fmt::format("{:02}:{:02}", target.clock.hours().count(), target.clock.minutes().count());
    if (daysAway == 0) return "今天 " + clock;
    if (daysAway == -1) return "昨天 " + clock;
    if (daysAway == 1) return "明天 " + clock;
    return fmt::format("{}.{}.{}{}", int(target.date.year()), unsigned(target.date.month()),
                       unsigned(target.date.day()), clock);
}

int64_t TimeUtil::GetTimestampByDataTime(DateTime time) {
    return duration_cast<seconds>(time - Date1970()).count();
}

milliseconds TimeUtil::GetDateTimeSpan(DateTime a, DateTime b) { return a > b ? a - b : b - a; }

int64_t TimeUtil::GetTimestamp(DateTime time) {
    return (time - (DateTime(local_days(1970y / 1 / 1)) + hours(8))).count();
}

int64_t TimeUtil::GetLocationTimeStamp() {
    return int64_t(std::floor(engine::World::Current().clock().WallNow())) - ms_time_zone_second;
}

std::string TimeUtil::GetDateString(DateTime time, bool include_time, bool include_year) {
    Parts p = Split(time);
    int y = int(p.date.year());
    unsigned m = unsigned(p.date.month());
    unsigned d = unsigned(p.date.day());
    auto h = p.clock.hours().count();
    auto min = p.clock.minutes().count();
    if (include_time && include_year) return fmt::format("{}年{}月{}日 {:02}:{:02}", y, m, d, h, min);
    if (include_time) return fmt::format("{}月{}日 {:02}:{:02}", m, d, h, min);
    if (include_year) return fmt::format("{}年{}月{}日", y, m, d);
    return fmt::format("{}月{}日", m, d);
}

std::string TimeUtil::ConvertSecsToTime(int iLeftSecs) {
    int hoursLeft = iLeftSecs / 3600;
    int minutesLeft = iLeftSecs % 3600 / 60;
    int secondsLeft = iLeftSecs % 60;
    return fmt::format("{:02}:{:02}:{:02}", hoursLeft, minutesLeft, secondsLeft);
}

}  // namespace framework
