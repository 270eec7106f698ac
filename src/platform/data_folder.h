#pragma once
// The player's data folder, held for as long as the game runs. Opening it
// creates it (readable by the player alone) and takes its lock file, so that a
// second game on the same folder is refused instead of overwriting the first
// one's progress. The lock goes with the process, so a crash leaves no stale
// lock behind.

#include <filesystem>

namespace platform {

class DataFolder {
public:
    // Throws StartupError naming the folder when it cannot be created or
    // written, or when another running game holds it (naming that process).
    static DataFolder Open(const std::filesystem::path& folder);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }

    static constexpr const char* kLockName = "lantern-lane.lock";

private:
    DataFolder(std::filesystem::path path, int lockFile) : path_(std::move(path)), lockFile_(lockFile) {}
    void Release();

    std::filesystem::path path_;
    int lockFile_ = -1;
};

}  // namespace platform
