/*
 * Small helpers that keep no state but the server clock's two marks and one encoding converter.
 * The clock pairs the server's time at the last setting with the engine's real time at that
 * moment, and a reading adds the real time passed since. The day comparisons all go through one
 * conversion to a calendar date, and the activity hours apply the same time zone to the server
 * clock. Width and byte counts work on decoded code points, not on UTF-8 bytes.
 */
#include "playerdata/data/game_util.h"

#include "playerdata/data/text_util.h"

#include "engine/scene/world.h"
#include "engine/ui/utf8.h"
#include "framework/core/string_util.h"
#include "framework/core/time_util.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <iconv.h>

#include <charconv>
#include <chrono>
#include <stdexcept>

namespace playerdata {
namespace {

int64_t g_synchServiceTime = 0;
int64_t g_synchLocalTime = 0;

// Real time since start: it runs while a level is paused and ignores the system clock.
int64_t RealMilliseconds() {
    // Without a current world the real time counts as 0.
    double seconds = engine::World::HasCurrent() ? engine::World::Current().clock().realTime : 0;
    return static_cast<int64_t>(seconds * 1000.0);
}

}  // namespace

std::optional<int> ReadInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The reader is given the end, so the view need not be terminated.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12a" yields 12 with `stop` short
    // of the end and is refused. A leading "+" or space is refused too.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool ParseBool(std::string_view text, bool fallback) {
    return framework::StringUtil::ParseBool(text).value_or(fallback);
}

std::vector<int> SplitInteger(int num) {
    std::vector<int> digits;
    for (; num > 0; num /= 10) digits.push_back(num % 10);
    return digits;
}

int GetSignalLevel(int replyMilliseconds) {
    if (replyMilliseconds < 0) return 0;
    if (replyMilliseconds < 150) return 3;
    if (replyMilliseconds < 250) return 2;
    if (replyMilliseconds < 400) return 1;
    return 0;
}

std::string FormatTime(int seconds) {
    // 3725 seconds: 1 hour, 62 - 60 = 2 minutes, 5 seconds, so "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 - (seconds / 3600) * 60,
                       seconds % 60);
}

std::string FormatLeftTime(int seconds) {
    if (seconds / 3600 != 0) return FormatTime(seconds);
    return fmt::format("{:02}:{:02}", (seconds % 3600) / 60, seconds % 60);
}

CalendarDate CalendarDateOf(int64_t unixSeconds) {
    using namespace std::chrono;
    // floor goes to the earlier midnight even for times before 1970, where a truncating cast would
    // give the following day.
    auto local = floor<days>(framework::TimeUtil::GetDataTimeByTimestamp(unixSeconds));
    year_month_day date{local};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int CalendarDayOfMonth(int64_t unixSeconds) { return CalendarDateOf(unixSeconds).day; }

bool IsSameDay(int64_t time1, int64_t time2) { return CalendarDateOf(time1) == CalendarDateOf(time2); }

bool IsNewCalendarDay(int64_t lastOpen, int64_t now) {
    if (lastOpen < 0) return true;
    // Testing the order first means a clock set back to an earlier day does not count as a new
    // day.
    return now > lastOpen && !IsSameDay(lastOpen, now);
}

int64_t ServerClock::CurrServiceTime() {
    return g_synchServiceTime + (RealMilliseconds() - g_synchLocalTime);
}

// Both marks must change together. Set to 5000 at real time 2000, the clock reads 5000 + 600 =
// 5600 at real time 2600.
void ServerClock::SetCurrServiceTime(int64_t milliseconds) {
    g_synchServiceTime = milliseconds;
    g_synchLocalTime = RealMilliseconds();
}

bool IsBetweenActivityTimes(int beginTime, int endTime) {
    using namespace std::chrono;
    auto local = framework::TimeUtil::GetDataTimeByTimestamp(ServerClock::ServerTimeSec());
    int hour = static_cast<int>(duration_cast<hours>(local - floor<days>(local)).count());
    // Only whole hours count: 32400 to 64800 accepts hours 9 to 17, and an end of 66600 (18:30)
    // still stops at 18:00. A range whose begin hour is not below its end hour matches nothing.
    return beginTime / 3600 <= hour && hour < endTime / 3600;
}

std::string GetMD5Hash(std::string_view bytes) {
    // Sized for the longest digest OpenSSL has; `length` comes back as 16 for MD5, which makes the
    // 32 digits.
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

int GetCharLen(char32_t c) { return c <= 127 ? 1 : c <= 0xFFFF ? 2 : 4; }

int GetStringLen(std::u32string_view text) {
    int width = 0;
    for (char32_t c : text) width += GetCharLen(c);
    return width;
}

int GetStringLen(std::string_view text) { return GetStringLen(engine::utf8::Decode(text)); }

int GetStringBytesLen(std::string_view text) {
    // Opened on the first call and kept for later ones. Naming the byte order keeps iconv from
    // expecting or guessing a byte order mark.
    static iconv_t toGb2312 = iconv_open("GB2312", "UTF-32LE");
    if (toGb2312 == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("the GB2312 encoding is not installed");
    int bytes = 0;
    for (char32_t c : engine::utf8::Decode(text)) {
        if (c < 128) {
            ++bytes;
            continue;
        }
        // Lowest byte first, to match UTF-32LE whatever the machine's own order.
        char in[4] = {char(c & 0xFF), char(c >> 8 & 0xFF), char(c >> 16 & 0xFF), char(c >> 24 & 0xFF)};
        char out[8];
        char* inAt = in;
        char* outAt = out;
        size_t inLeft = sizeof in, outLeft = sizeof out;
        // Null buffers put the converter back in its initial state, so a character that failed
        // leaves nothing behind for the next.
        iconv(toGb2312, nullptr, nullptr, nullptr, nullptr);
        bool encoded = iconv(toGb2312, &inAt, &inLeft, &outAt, &outLeft) != static_cast<size_t>(-1);
        // iconv moves `outAt` past what it wrote, so the difference is the character's size in
        // bytes.
        bytes += encoded ? static_cast<int>(outAt - out) : 1;  // what the encoding lacks becomes "?"
    }
    return bytes;
}

std::string GetShortName(std::string_view name) {
    constexpr int kShortNameWidth = 10;
    std::string cut = CutSubstring(name, kShortNameWidth);
    // Fewer bytes than the name means something was cut. The dots come on top of the width of 10.
    return cut.size() < name.size() ? cut + "..." : cut;
}

}  // namespace playerdata
