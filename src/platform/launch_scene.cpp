#include "platform/launch_scene.h"

#include "platform/share_folder.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace platform {

std::optional<std::string> ShowLaunchScene(engine::World& world, const std::filesystem::path& bundleFolder) {
    auto manifest = bundleFolder / kManifestName;
    if (!std::filesystem::exists(manifest))
        return fmt::format("the game's bundles are missing: {} was not found (./play builds them)",
                           manifest.string());
    auto* assets = world.assets();
    if (!assets)
        return fmt::format("the bundles in {} are not loaded, so {} cannot be shown", bundleFolder.string(),
                           kLaunchScene);
    auto found = std::dynamic_pointer_cast<const engine::Template>(
        assets->Find(engine::Template::kKind, kLaunchScene, {}));
    if (!found)
        return fmt::format("the scene {} is not in the bundles in {}", kLaunchScene, bundleFolder.string());
    try {
        world.LoadScene(*found);
    } catch (const engine::DataError& e) {
        return fmt::format("the scene {} cannot be built: {}", kLaunchScene, e.what());
    }
    return std::nullopt;
}

}  // namespace platform
