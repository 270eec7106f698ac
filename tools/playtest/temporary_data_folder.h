#pragma once
// A fresh data folder in the system's temporary folder for a run given none.
// It goes when the run ends: at a normal end, and when a stop signal (SIGINT,
// SIGTERM) ends the process, which otherwise leaves no code to run. One at a
// time in a process: it holds those signals while it lives.

#include <filesystem>

namespace playtest {

class TemporaryDataFolder {
public:
    // Throws platform::StartupError when it cannot be made.
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace playtest
