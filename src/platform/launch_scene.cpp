/*
 * Opens the bundle folder as the world's asset source and builds the launch scene from it.
 * Constructing the bundles registers the rig and clip set loaders first, then makes the library
 * and hands it to the world; showing the scene relies on that order. Asset errors on the way
 * become a StartupError that says how to rebuild.
 */
#include "platform/launch_scene.h"

#include "platform/share_folder.h"
#include "platform/startup_error.h"

#include "engine/anim/clip.h"
#include "engine/anim/rig.h"
#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_library.h"
#include "engine/render/frame_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr const char* kRebuild = "./play rebuilds the bundles";

using engine::AssetSource;
using engine::Json;

}  // namespace

AnimationKinds::AnimationKinds()
    : rigs_(std::string(engine::Rig::kKind),
            [](const Json& tree, const AssetSource& source) {
                return engine::Rig::FromJson(std::string(source.name), tree, std::string(source.file));
            }),
      clipSets_(std::string(engine::ClipSet::kKind), [](const Json& tree, const AssetSource& source) {
          return engine::ClipSet::FromJson(std::string(source.name), tree, std::string(source.file));
      }) {}

// The world gets a plain pointer to the library, so this object must stay alive while the world
// loads through it. Installing comes last: if anything above throws, the world's assets are left
// as they were.
GameBundles::GameBundles(engine::World& world, const std::filesystem::path& folder) : world_(world) {
    auto manifest = folder / kManifestName;
    if (!std::filesystem::exists(manifest))
        throw StartupError(fmt::format("the game's bundles are missing: {} was not found ({})",
                                       manifest.string(), kRebuild));
    try {
        library_ = std::make_shared<engine::AssetLibrary>(folder);
    } catch (const engine::AssetError& e) {
        throw StartupError(fmt::format("{} ({})", e.what(), kRebuild));
    }
    world_.SetAssets(library_.get());
}

GameBundles::~GameBundles() {
    // Another library may have been installed since; only our own is taken out.
    if (world_.assets() == library_.get()) world_.SetAssets(nullptr);
}

void ShowLaunchScene(engine::World& world, GameBundles& bundles) {
    engine::AssetLibrary& library = bundles.library();
    // The library takes the scene's name without its folder: "scene/launch" loses its first six
    // characters and gives "launch".
    std::string_view name = std::string_view(kLaunchScene).substr(std::string_view("scene/").size());
    try {
        // Every bundle the scene needs is opened and checked first, so that a bad one is named on its own.
        library.OpenBundle(kLaunchScene);
        for (const auto& needed : library.Dependencies(kLaunchScene)) library.OpenBundle(needed);
        world.LoadScene(*library.LoadScene(name));
        engine::FrameRenderer::NoteScreenDetail(world);
    } catch (const engine::AssetError& e) {
        throw StartupError(fmt::format("{} ({})", e.what(), kRebuild));
    } catch (const engine::DataError& e) {
        // The data was read but does not make a scene, so this message does not advise a rebuild.
        throw StartupError(fmt::format("the scene {} cannot be built: {}", kLaunchScene, e.what()));
    }
}

}  // namespace platform
