/*
 * Builds the text of log lines and hands them to the engine's log. Write passes each message
 * through Line, which adds the local time and, where it applies, the frame. The time comes from
 * the world's clock when there is a world and from the system clock otherwise, so logging also
 * works before a world exists.
 */
#include "framework/core/diagnostic.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/core/system_manager.h"

#include <chrono>
#include <ctime>

namespace framework::Diagnostic {
namespace {

std::string LocalTime() {
    double seconds =
        engine::World::HasCurrent()
            ? engine::World::Current().clock().WallNow()
            : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::time_t whole = std::time_t(seconds);
    std::tm local{};
    localtime_r(&whole, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

std::string FormatChecked(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error& e) {
        // The failure becomes part of the text instead of reaching the caller: "{1}" with a single
        // parameter is returned as "{1}" followed by the reason.
        return std::string(format) + " (cannot be formatted: " + e.what() + ")";
    }
}

std::string Line(std::string_view message) {
    if (SystemManager::getInstance() && SystemManager::IsInMainThead() && engine::World::HasCurrent()) {
        return fmt::format("[{}({})]: {}", LocalTime(), engine::World::Current().clock().frame, message);
    }
    return fmt::format("[{}]: {}", LocalTime(), message);
}

void Write(Kind kind, std::string_view message) {
    auto level = kind == Kind::Info      ? engine::log::Level::Info
                 : kind == Kind::Warning ? engine::log::Level::Warning
                                         : engine::log::Level::Error;
    engine::log::Write(level, Line(message));
}

void Assert(bool condition, std::string_view text, bool pause) {
    if (condition) return;
    // Written directly, so this text carries no time or frame prefix.
    engine::log::Write(engine::log::Level::Error, text);
    if (pause && engine::World::HasCurrent()) engine::World::Current().clock().timeScale = 0;
}

}  // namespace framework::Diagnostic
