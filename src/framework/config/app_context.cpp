#include "framework/config/app_context.h"

#include <system_error>
#include <utility>

namespace framework {
namespace {

AppFolders DefaultFolders() {
    std::error_code error;
    auto temp = std::filesystem::temp_directory_path(error);
    if (error) temp = ".";
    auto root = temp / "lantern-lane";
    return {root / "data", root / "cache"};
}

AppFolders& Folders() {
    static AppFolders folders = DefaultFolders();
    return folders;
}

engine::PrefStore*& Store() {
    static engine::PrefStore* store = nullptr;
    return store;
}

}  // namespace

const AppFolders& GetAppFolders() { return Folders(); }
void SetAppFolders(AppFolders folders) { Folders() = std::move(folders); }

engine::PrefStore* Preferences() { return Store(); }
void SetPreferences(engine::PrefStore* store) { Store() = store; }

}  // namespace framework
