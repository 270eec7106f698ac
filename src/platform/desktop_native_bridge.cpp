/*
 * Answers the game's questions about the machine from SDL and from small text files under /proc
 * and /sys, and stands in for phone services with a list or a log line. The parsing functions work
 * on plain text or a given folder, and the class feeds them from the paths and functions in
 * sources_, so these can be replaced together. Memory figures are a snapshot: UpdateMemInfo has to
 * run before the memory getters return anything but zero. Failures are mostly logged and turned
 * into a fallback value rather than thrown.
 */
#include "platform/desktop_native_bridge.h"

#include "engine/process/spawn_arguments.h"
#include "engine/scene/log.h"

#include <SDL.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;
namespace {

// Reads to the end of the stream without asking for a size first, because /proc files report a
// size of 0. An empty file gives an empty text; only a file that cannot be opened gives nothing.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The number after "Name:" on its own line of a /proc table, in kilobytes.
std::optional<int> TableValue(std::string_view text, std::string_view name) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? end : end - at);
        // Moved on before the tests below, so that their continue cannot loop on the same line.
        at = end == std::string_view::npos ? text.size() : end + 1;
        // The colon must follow the name directly, otherwise "Pss" would also match the
        // "Pss_Anon:" line.
        if (!line.starts_with(name) || line.substr(name.size()).find(':') != 0) continue;
        line.remove_prefix(name.size() + 1);
        size_t digits = line.find_first_not_of(' ');
        if (digits == std::string_view::npos) return std::nullopt;
        // For "Pss:    1234 kB" the prefix "Pss:" is gone, digits is 4, and parsing stops at the
        // space after 1234. A number too large for int gives nothing.
        int value = 0;
        auto [ptr, error] = std::from_chars(line.data() + digits, line.data() + line.size(), value);
        if (error != std::errc()) return std::nullopt;
        return value;
    }
    return std::nullopt;
}

PowerFacts MachinePower() {
    int seconds = -1, percent = -1;
    PowerFacts facts;
    switch (SDL_GetPowerInfo(&seconds, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY: facts.source = PowerFacts::Source::Battery; break;
        case SDL_POWERSTATE_CHARGING: facts.source = PowerFacts::Source::Charging; break;
        case SDL_POWERSTATE_CHARGED: facts.source = PowerFacts::Source::Charged; break;
        case SDL_POWERSTATE_NO_BATTERY: facts.source = PowerFacts::Source::Mains; break;
        default: facts.source = PowerFacts::Source::Unknown; break;
    }
    // SDL leaves this at -1 when it cannot tell the charge; GetBatteryLevel deals with that.
    facts.percent = percent;
    return facts;
}

std::optional<fs::space_info> SpaceOf(const fs::path& path) {
    std::error_code error;
    auto space = fs::space(path, error);
    if (!error) return space;
    engine::log::Error("the storage of {} cannot be measured: {}", path.string(), error.message());
    return std::nullopt;
}

std::string ExecProcess(const fs::path& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv = engine::process::ArgumentVector(arguments);
    // A successful exec discards the old process's memory, including stdio text not yet written,
    // so the streams are flushed first.
    std::fflush(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv failed, as it does not return on success.
    return std::strerror(errno);
}

}  // namespace

std::optional<MemoryFacts> ParseMemoryFacts(std::string_view smapsRollup) {
    auto total = TableValue(smapsRollup, "Pss");
    if (!total) return std::nullopt;
    MemoryFacts facts;
    facts.totalPss = *total;
    facts.nativePss = TableValue(smapsRollup, "Pss_Anon").value_or(0);
    // With Pss 1000 and Pss_Anon 600 this gives 400. Without a Pss_Anon line the whole total
    // counts as other, and the clamp keeps the result from going below 0.
    facts.otherPss = std::max(0, facts.totalPss - facts.nativePss);
    return facts;
}

std::vector<std::string> ParseCommandLine(std::string_view cmdline) {
    std::vector<std::string> arguments;
    size_t start = 0;
    // Since a NUL ends an argument, "game", NUL, "-x", NUL gives two arguments and no empty third.
    // An empty argument between two NULs is kept, and a last one without its NUL is still taken.
    while (start < cmdline.size()) {
        size_t end = cmdline.find('\0', start);
        if (end == std::string_view::npos) end = cmdline.size();
        arguments.emplace_back(cmdline.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

std::string NetworkKind(const fs::path& netFolder) {
    std::error_code error;
    bool wired = false;
    // A folder that cannot be opened gives an empty walk, and so "none".
    for (const auto& entry : fs::directory_iterator(netFolder, error)) {
        if (entry.path().filename() == "lo") continue;
        auto state = ReadText(entry.path() / "operstate");
        if (!state || !std::string_view(*state).starts_with("up")) continue;
        // Wireless wins at once, while a wired interface is only remembered, so the answer does
        // not depend on the order in which the folder lists them.
        if (fs::exists(entry.path() / "wireless", error)) return "wifi";
        wired = true;
    }
    return wired ? "ethernet" : "none";
}

BatteryState ToBatteryState(PowerFacts::Source source) {
    switch (source) {
        case PowerFacts::Source::Battery: return BatteryState::Normal;
        case PowerFacts::Source::Charging: return BatteryState::Recharging;
        // A machine on mains power is like a phone plugged in and full.
        case PowerFacts::Source::Charged:
        case PowerFacts::Source::Mains: return BatteryState::Full;
        case PowerFacts::Source::Unknown: break;
    }
    return BatteryState::Unknown;
}

DesktopNativeBridge::DesktopNativeBridge() : DesktopNativeBridge(Sources{}) {}

DesktopNativeBridge::DesktopNativeBridge(Sources sources) : sources_(std::move(sources)) {
    // Filled in once here, so the other methods can call both without a test; calling an empty
    // std::function would throw.
    if (!sources_.power) sources_.power = MachinePower;
    if (!sources_.exec) sources_.exec = ExecProcess;
}

BatteryState DesktopNativeBridge::GetBatteryState() { return ToBatteryState(sources_.power().source); }

int DesktopNativeBridge::GetBatteryLevel() {
    PowerFacts facts = sources_.power();
    // Matches GetBatteryState, which reports a machine without a battery as full. For other
    // sources, a charge outside 0 to 100 becomes -1.
    if (facts.source == PowerFacts::Source::Mains) return 100;
    return facts.percent >= 0 && facts.percent <= 100 ? facts.percent : -1;
}

void DesktopNativeBridge::ScheduleNotification(int32_t id, const std::string& title,
                                               const std::string& message, const std::string& params,
                                               int64_t timeMillis) {
    // A second notification with the same id replaces the first. Entries stay after their time has
    // passed, until they are unscheduled.
    notifications_[id] = {title, message, params, timeMillis};
    engine::log::Info("notification {} \"{}\" kept for {} ms after 1970 (the desktop shows none)", id, title,
                      timeMillis);
}

void DesktopNativeBridge::UnscheduleNotification(int32_t id) { notifications_.erase(id); }

void DesktopNativeBridge::UpdateMemInfo() {
    auto path = sources_.proc / "smaps_rollup";
    auto text = ReadText(path);
    auto facts = text ? ParseMemoryFacts(*text) : std::nullopt;
    // On failure the figures of the last successful reading stay in memory_.
    if (!facts) {
        engine::log::Warning("memory use cannot be read from {}", path.string());
        return;
    }
    memory_ = *facts;
}

fs::path DesktopNativeBridge::ExternalStorageDirectory() {
    const char* home = std::getenv("HOME");
    // A relative or empty HOME is refused, since its meaning would change with the working folder.
    // If that folder cannot be found either, the result is an empty path.
    if (home && fs::path(home).is_absolute()) return home;
    std::error_code error;
    return fs::current_path(error);
}

int64_t DesktopNativeBridge::GetAvailableSize(const fs::path& path) {
    auto space = SpaceOf(path);
    // This is the space open to an ordinary user, which can be less than what is free. A failed
    // measurement also gives 0, so the caller cannot tell it from a full disk.
    return space ? int64_t(space->available) : 0;
}

int64_t DesktopNativeBridge::GetTotalSize(const fs::path& path) {
    auto space = SpaceOf(path);
    return space ? int64_t(space->capacity) : 0;
}

void DesktopNativeBridge::PlayVideo(const fs::path& path) {
    engine::log::Warning("the desktop has no video player; {} is not played", path.string());
}

// The argument is ignored: the answer is the same for each value.
std::string DesktopNativeBridge::GetApnInfo(int32_t) { return NetworkKind(sources_.net); }

bool DesktopNativeBridge::RestartApplication() {
    auto cmdlinePath = sources_.proc / "cmdline";
    auto cmdline = ReadText(cmdlinePath);
    auto arguments = cmdline ? ParseCommandLine(*cmdline) : std::vector<std::string>{};
    if (arguments.empty()) {
        engine::log::Error("the game cannot restart itself: its command line cannot be read from {}",
                           cmdlinePath.string());
        return false;
    }
    engine::log::Info("restarting: {}", fmt::join(arguments, " "));
    // Runs the "exe" link rather than the first argument, which may be a bare or relative name. On
    // success nothing after this line runs, and no destructors do either, so whatever must be
    // saved has to be saved before the call.
    std::string reason = sources_.exec(sources_.proc / "exe", arguments);
    engine::log::Error("the game cannot restart itself: {}", reason);
    return false;
}

void DesktopNativeBridge::ShareFile(const fs::path& path) {
    engine::log::Warning("the desktop has no share sheet; {} is not shared", path.string());
}

}  // namespace platform
