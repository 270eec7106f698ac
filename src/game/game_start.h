#pragma once
// The whole game in one world: every layer's hooks joined to the services
// that answer them, then the application started. The program calls it once
// it has its window, bundles and backend; the playtest tool calls it the same
// way without a window.

#include "shell/app/game_boot.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {
class AssetLibrary;
class World;
}  // namespace engine

namespace game {

struct GamePlace {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    bool developer = false;  // with the developer tools
};

// Throws platform::StartupError naming the texts or the settings line at fault.
std::unique_ptr<shell::GameBoot> StartGame(engine::World& world, engine::AssetLibrary& library,
                                           platform::backend::BackendConnection& backend,
                                           const GamePlace& place, std::string_view language);

// Joins the economy, the revive offer and the result screens to the reward
// videos, the diamond shop, the rating prompt and the save upload.
void InstallServiceHooks();

}  // namespace game
