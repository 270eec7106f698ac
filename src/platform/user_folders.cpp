/*
 * Chooses the player's data folder and settings file from environment variables that are read
 * through a function passed in. Nothing is created or checked on disk.
 */
#include "platform/user_folders.h"

#include "platform/startup_error.h"

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kAppFolder = "lantern-lane";

// A base folder from its variable, or from HOME and the usual fallback. Relative
// values are ignored, as the desktop convention asks.
std::filesystem::path BaseFolder(const Environment& env, const std::string& variable,
                                 const std::filesystem::path& fallback, const char* option) {
    // With XDG_DATA_HOME set to "data", which is relative, and HOME to /home/player, the data
    // folder becomes /home/player/.local/share/lantern-lane.
    if (auto value = env(variable); value && !value->empty() && std::filesystem::path(*value).is_absolute())
        return *value;
    if (auto home = env("HOME"); home && !home->empty() && std::filesystem::path(*home).is_absolute())
        return std::filesystem::path(*home) / fallback;
    // The message names the command line option that gets the player past this error.
    throw StartupError("neither " + variable + " nor HOME names a folder; give " + option + " instead");
}

}  // namespace

Environment ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        // Copied at once, because the memory behind getenv can change when the environment does.
        return std::string(value);
    };
}

std::filesystem::path DefaultDataDir(const Environment& env) {
    return BaseFolder(env, "XDG_DATA_HOME", ".local/share", "--data-dir") / kAppFolder;
}

std::filesystem::path DefaultSettingsFile(const Environment& env) {
    return BaseFolder(env, "XDG_CONFIG_HOME", ".config", "--settings") / kAppFolder / "settings.ini";
}

}  // namespace platform
