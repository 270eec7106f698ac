#pragma once
// Where the game keeps the player's data and settings when the command line
// does not say: under the desktop's per-user data and config homes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Reads one environment variable; tests pass their own.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
Environment ProcessEnvironment();

// $XDG_DATA_HOME/lantern-lane, or ~/.local/share/lantern-lane. Throws StartupError
// when neither variable gives an absolute folder.
std::filesystem::path DefaultDataDir(const Environment& env);
// $XDG_CONFIG_HOME/lantern-lane/settings.ini, or ~/.config/lantern-lane/settings.ini.
std::filesystem::path DefaultSettingsFile(const Environment& env);

}  // namespace platform
