/*
 * Creates the data folder, locks it against a second game and keeps the lock until the owning
 * object goes. Open makes the folder, then opens and locks the file inside it, and writes its
 * process id only once the lock is held. From then on the descriptor in lockFile_ stands for the
 * lock: moves hand it on and leave -1 behind, and Release gives it up.
 */
#include "platform/data_folder.h"

#include "platform/startup_error.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace platform {
namespace {

// The player-facing reason for a failed file operation on the folder.
std::string Problem(const std::filesystem::path& folder, const char* doing, int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS: return fmt::format("the data folder {} is read-only ({})", folder.string(), doing);
        case ENOSPC:
        case EDQUOT: return fmt::format("the data folder {} is full ({})", folder.string(), doing);
        default:
            return fmt::format("cannot use the data folder {}: {} ({})", folder.string(), doing,
                               std::strerror(error));
    }
}

// Creates the folder and any missing parents with mode 0700: saves are the player's alone.
void CreateFolder(const std::filesystem::path& folder) {
    // Makes one level at a time: /a/b takes calls for /, /a and /a/b. Levels that exist already
    // keep their mode.
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        throw StartupError(Problem(folder, ("cannot create " + partial.string()).c_str(), errno));
    }
    // EEXIST above also covers a plain file of that name, so the last level is checked here.
    struct stat info{};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw StartupError(fmt::format("the data folder {} is not a folder", folder.string()));
    if (access(folder.c_str(), W_OK) != 0) throw StartupError(Problem(folder, "cannot write to it", errno));
}

// Reads at most 31 bytes from the start; a failed read or an empty file gives an empty string.
std::string ReadHolder(int file) {
    char text[32] = {};
    ssize_t length = pread(file, text, sizeof text - 1, 0);
    std::string holder(text, length > 0 ? size_t(length) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder;
}

}  // namespace

DataFolder DataFolder::Open(const std::filesystem::path& folder) {
    CreateFolder(folder);
    auto lockPath = folder / kLockName;
    // There is no O_TRUNC because the file may hold a running game's process id. O_CLOEXEC drops
    // the descriptor when the process replaces itself through exec, so the restarted game can take
    // the lock again.
    int file = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) throw StartupError(Problem(folder, ("cannot create " + lockPath.string()).c_str(), errno));
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since ReadHolder and close may overwrite errno.
        int error = errno;
        std::string holder = ReadHolder(file);
        close(file);  // without touching the holder's process id
        if (error != EWOULDBLOCK) throw StartupError(Problem(folder, "cannot lock it", error));
        throw StartupError(
            fmt::format("Lantern Lane is already running on the data folder {} ({}); close it first",
                        folder.string(), holder.empty() ? "another process" : "process " + holder));
    }
    // Built before the write, so that a throw below releases the lock through the destructor.
    DataFolder held(folder, file);
    // The process id tells a refused second game who holds the folder.
    std::string pid = std::to_string(getpid()) + "\n";
    // The file is emptied first because writing 512 over an old 40213 would leave a stray 3 on a
    // second line.
    if (ftruncate(file, 0) != 0 || pwrite(file, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
        throw StartupError(Problem(folder, ("cannot write " + lockPath.string()).c_str(), errno));
    return held;
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), lockFile_(std::exchange(other.lockFile_, -1)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    // Without this test a self-assignment would release the very lock it should keep.
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        lockFile_ = std::exchange(other.lockFile_, -1);
    }
    return *this;
}

DataFolder::~DataFolder() { Release(); }

void DataFolder::Release() {
    if (lockFile_ < 0) return;
    // The file stays: removing it would let two later games lock different files of the same name.
    [[maybe_unused]] int ignored = ftruncate(lockFile_, 0);
    // The emptying has to come before this: once the lock is gone, another game may have written
    // its own id.
    close(lockFile_);  // closing drops the lock
    lockFile_ = -1;
}

}  // namespace platform
