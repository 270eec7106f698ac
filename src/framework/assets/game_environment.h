#pragma once
// Where the game keeps what it downloads: the storage folder in the
// temporary cache, the asset root below it with the downloaded manifest and
// bundles, and the folder a downloaded code file would lie in. The folder
// names come from the "GameEnvironment" data asset when the bundles have
// one, else the defaults below.

#include "engine/scene/fields.h"

#include <string>

namespace framework {

struct GameEnvironment {
    std::string gameRootFolder = "Game/";
    std::string assetRootFolder = "Assets/";
    std::string assetConfigFile = "AssetDatabase.manifest";
    std::string assemblyFolder = "AssemblyFolder/";
    std::string assemblyFile = "AssemblyFile";
    STRUCT_FIELDS(GameEnvironment, gameRootFolder, assetRootFolder, assetConfigFile, assemblyFolder,
                  assemblyFile)

    // The asset's settings, or the defaults when there is none; a broken
    // asset is logged, naming its file and key, and gives the defaults.
    static GameEnvironment Instance();

    // The temporary cache folder and "/".
    static std::string StoragePath();
    static std::string AssetRootPath();
    static std::string AssemblyFolder();
    static std::string AssetConfigPath();
    static std::string AssemblyPath();
    // A folder name, not a full path.
    static std::string GameRootPath();
};

}  // namespace framework
