/*
 * Works out the download paths by joining the storage folder with names from the settings asset.
 * Nothing is cached: each path function but StoragePath reads the asset again, so the result
 * follows the current world and its bundles.
 */
#include "framework/assets/game_environment.h"

#include "engine/assets/asset_kinds.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/config/app_context.h"

#include <nlohmann/json.hpp>

namespace framework {

GameEnvironment GameEnvironment::Instance() {
    GameEnvironment settings;
    if (!engine::World::HasCurrent()) return settings;
    auto* assets = engine::World::Current().assets();
    if (!assets) return settings;
    auto asset =
        std::dynamic_pointer_cast<const engine::DataAsset>(assets->Find("data", "GameEnvironment", {}));
    if (!asset) return settings;
    // A copy, so that dropping the key below leaves the shared asset as it was.
    engine::Json tree = asset->root;
    if (tree.is_object()) tree.erase("kind");
    engine::NoReferences context;
    try {
        engine::FieldTraits<GameEnvironment>::Load(settings, tree, context);
    } catch (const engine::DataError& e) {
        engine::log::Error("{}: {}; the default folders are used", asset->file, e.what());
        // A fresh object, since the failed load may have filled some of the fields.
        return GameEnvironment{};
    }
    return settings;
}

std::string GameEnvironment::StoragePath() { return GetAppFolders().temporaryCache.string() + "/"; }
std::string GameEnvironment::AssetRootPath() { return StoragePath() + Instance().assetRootFolder; }
std::string GameEnvironment::AssemblyFolder() { return AssetRootPath() + Instance().assemblyFolder; }
std::string GameEnvironment::AssetConfigPath() { return AssetRootPath() + Instance().assetConfigFile; }
// No separators are added, so folder settings must end in a slash: the defaults give
// "Assets/AssemblyFolder/AssemblyFile" below the storage folder.
std::string GameEnvironment::AssemblyPath() { return AssemblyFolder() + Instance().assemblyFile; }
std::string GameEnvironment::GameRootPath() { return Instance().gameRootFolder; }

}  // namespace framework
