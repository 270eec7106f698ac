#pragma once
// The first thing the game shows: the scene template `scene/launch` from the
// bundles. The screens that follow it are the game's own.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace platform {

constexpr const char* kLaunchScene = "scene/launch";

// Loads the launch scene into the world. Returns, worded for the player, what
// is missing when it cannot: the bundles, or the scene in them.
std::optional<std::string> ShowLaunchScene(engine::World& world, const std::filesystem::path& bundleFolder);

}  // namespace platform
