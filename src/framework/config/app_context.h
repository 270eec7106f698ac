#pragma once
// What the application hands the framework when it starts: the folders where
// it keeps its files and the preference store it opened. Until it does, the
// folders lie under the system's temporary folder and there is no store:
// settings then keep their defaults and nothing is written.

#include <filesystem>

namespace engine {
class PrefStore;
}

namespace framework {

struct AppFolders {
    std::filesystem::path persistentData;  // kept between runs
    std::filesystem::path temporaryCache;  // may be cleared by the system
};

const AppFolders& GetAppFolders();
void SetAppFolders(AppFolders folders);

// The store that settings and remembered paths use; null when none was given.
engine::PrefStore* Preferences();
void SetPreferences(engine::PrefStore* store);

}  // namespace framework
