#pragma once
// Puts the outside services and the login managers into the game: reads the
// links and ids from the settings file, installs this machine's stand-ins,
// and gives the game system the crash reporter, the login manager, the age
// check and the login screen's entry type, and the result screens sharing.

#include <filesystem>

namespace engine {
class World;
}

namespace shell::login {

// Throws platform::StartupError naming the settings file and line at fault.
void InstallDeviceServices(engine::World& world, const std::filesystem::path& dataFolder,
                           const std::filesystem::path& settingsFile);

}  // namespace shell::login
