#pragma once
// The game's read-only files: the bundles the build makes under
// share/lantern-lane beside the bin folder of the executable.

#include "platform/user_folders.h"

#include <filesystem>

namespace platform {

// $LL_SHARE_DIR when set (tests and tools), otherwise <executable>/../share/lantern-lane.
std::filesystem::path ShareFolder(const Environment& env);
// Where the bundles and their manifest are, inside the share folder.
std::filesystem::path BundleFolder(const std::filesystem::path& shareFolder);
// The PNG the desktop shows for the game's window.
std::filesystem::path WindowIconFile(const std::filesystem::path& shareFolder);

constexpr const char* kManifestName = "AssetDatabase.manifest";

}  // namespace platform
