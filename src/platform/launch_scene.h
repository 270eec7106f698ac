#pragma once
// The game's bundles and the first thing it shows from them: the scene
// `scene/launch`. The screens that follow it are the game's own.

#include "engine/assets/asset_kinds.h"

#include <filesystem>
#include <memory>

namespace engine {
class AssetLibrary;
class World;
}  // namespace engine

namespace platform {

constexpr const char* kLaunchScene = "scene/launch";

// Lets rigs and clip sets load from packed trees while it lives.
class AnimationKinds {
public:
    AnimationKinds();

private:
    engine::ScopedAssetKind rigs_, clipSets_;
};

// The asset library over the bundle folder, installed as the world's asset
// resolver while it lives, with the loaders of the kinds that the engine's
// modules read from packed trees (rigs and clip sets). The library is made
// shared, so that the bundle manager uses it rather than reading the catalog
// again.
class GameBundles {
public:
    // Throws StartupError, worded for the player, naming the file at fault.
    GameBundles(engine::World& world, const std::filesystem::path& folder);
    ~GameBundles();
    GameBundles(const GameBundles&) = delete;
    GameBundles& operator=(const GameBundles&) = delete;

    engine::AssetLibrary& library() { return *library_; }

private:
    engine::World& world_;
    AnimationKinds animationKinds_;  // outlives the library, whose assets were made with it
    std::shared_ptr<engine::AssetLibrary> library_;
};

// Loads the launch scene into the world. Throws StartupError, worded for the
// player, naming the bundle that is missing or damaged or what cannot be built.
void ShowLaunchScene(engine::World& world, GameBundles& bundles);

}  // namespace platform
