#include "playerdata/data/game_util.h"

#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/ui/utf8.h"
#include "framework/core/time_util.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace playerdata {
namespace {

int64_t g_synchServiceTime = 0;
int64_t g_synchLocalTime = 0;

int64_t WallMilliseconds() {
    double seconds =
        engine::World::HasCurrent() ? engine::World::Current().clock().WallNow() : engine::Clock{}.WallNow();
    return static_cast<int64_t>(std::floor(seconds * 1000.0));
}

}  // namespace

std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The reader is given the end, so the view need not be terminated.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string FormatTime(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 - (seconds / 3600) * 60,
                       seconds % 60);
}

std::string FormatLeftTime(int seconds) {
    if (seconds / 3600 != 0) return FormatTime(seconds);
    return fmt::format("{:02}:{:02}", (seconds % 3600) / 60, seconds % 60);
}

CalendarDate CalendarDateOf(int64_t unixSeconds) {
    using namespace std::chrono;
    auto local = floor<days>(framework::TimeUtil::GetDataTimeByTimestamp(unixSeconds));
    year_month_day date{local};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int CalendarDayOfMonth(int64_t unixSeconds) { return CalendarDateOf(unixSeconds).day; }

bool IsSameDay(int64_t time1, int64_t time2) { return CalendarDateOf(time1) == CalendarDateOf(time2); }

bool IsNewCalendarDay(int64_t lastOpen, int64_t now) {
    if (lastOpen < 0) return true;
    return now > lastOpen && !IsSameDay(lastOpen, now);
}

int64_t ServerClock::CurrServiceTime() {
    return g_synchServiceTime + (WallMilliseconds() - g_synchLocalTime);
}

void ServerClock::SetCurrServiceTime(int64_t milliseconds) {
    g_synchServiceTime = milliseconds;
    g_synchLocalTime = WallMilliseconds();
}

std::string GetMD5Hash(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("GetMD5Hash() fail,error:the digest could not be computed");
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::string DoFilterName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == '[' || c == ']' || c == '#' || c == '|' || c == '=') c = '*';
    return out;
}

std::string RemoveEmoji(std::string_view text) {
    std::u32string kept;
    for (char32_t c : engine::utf8::Decode(text))
        if (c <= 0xFFFF) kept += c;
    return engine::utf8::Encode(kept);
}

int GetStringLen(std::string_view text) {
    int width = 0;
    for (char32_t c : engine::utf8::Decode(text))
        width += c <= 127 ? 1 : c <= 0xFFFF ? 2 : 4;  // a pair of UTF-16 units beyond the basic plane
    return width;
}

}  // namespace playerdata
