#pragma once
// Log lines with a time stamp and, on the main thread while the system
// manager runs, the frame number: "[2026-01-02 10:00:00(42)]: text".

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace framework::Diagnostic {

enum class Kind { Info, Warning, Error };
void Write(Kind kind, std::string_view message);
// The prefix and the message as they are written.
std::string Line(std::string_view message);
// A string with parameters is formatted with them ("{0}" names the first);
// a format that does not fit its parameters is written as it stands, with a
// note. Any other value is written as its text, and parameters are ignored.
std::string FormatChecked(std::string_view format, fmt::format_args args);

template <class F, class... Args>
std::string Message(const F& format, const Args&... args) {
    if constexpr (std::is_convertible_v<const F&, std::string_view>) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(std::string_view(format));
        } else {
            return FormatChecked(std::string_view(format), fmt::make_format_args(args...));
        }
    } else {
        return fmt::format("{}", format);
    }
}

template <class F, class... Args>
void Log(const F& format, const Args&... args) {
    Write(Kind::Info, Message(format, args...));
}
template <class F, class... Args>
void Warn(const F& format, const Args&... args) {
    Write(Kind::Warning, Message(format, args...));
}
template <class F, class... Args>
void Error(const F& format, const Args&... args) {
    Write(Kind::Error, Message(format, args...));
}

// The short forms check nothing. With a pause flag, a failed condition
// writes `text` as an error and, when asked, stops the game's clock.
inline void Assert(bool) {}
inline void Assert(bool, std::string_view) {}
void Assert(bool condition, std::string_view text, bool pause);

}  // namespace framework::Diagnostic
