/*
 * Works out where the game's read-only files are, without checking that they exist.
 */
#include "platform/share_folder.h"

#include <system_error>

namespace platform {

std::filesystem::path ShareFolder(const Environment& env) {
    // An empty variable counts as not set.
    if (auto set = env("LL_SHARE_DIR"); set && !set->empty()) return *set;
    std::error_code error;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the path is relative to the working directory.
    if (error) return "share/lantern-lane";
    // For /opt/game/bin/play this gives /opt/game/share/lantern-lane.
    return (executable.parent_path().parent_path() / "share" / "lantern-lane").lexically_normal();
}

std::filesystem::path BundleFolder(const std::filesystem::path& shareFolder) {
    return shareFolder / "AssetBundles" / "Linux";
}

std::filesystem::path WindowIconFile(const std::filesystem::path& shareFolder) {
    return shareFolder / "window_icon.png";
}

}  // namespace platform
