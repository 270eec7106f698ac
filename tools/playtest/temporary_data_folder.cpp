#include "temporary_data_folder.h"

#include "platform/startup_error.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace playtest {
namespace {

constexpr std::array kStopSignals{SIGINT, SIGTERM};
constexpr int kRemovalPasses = 3;  // the game may still write into the folder while it is emptied

// Read by the signal handler, so fixed in size and set before it is installed.
char removedOnStop[PATH_MAX];
struct sigaction before[kStopSignals.size()];

bool IsDots(const char* name) { return name[0] == '.' && (!name[1] || (name[1] == '.' && !name[2])); }

// Removes `name` in the folder `parent` and all it holds. A signal may come in
// the middle of anything, a memory allocation included: this makes only calls
// that are safe in a handler, and keeps its buffers on the stack.
void RemoveTree(int parent, const char* name) {
    struct stat status;
    if (fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (!S_ISDIR(status.st_mode)) {
        unlinkat(parent, name, 0);
        return;
    }
    int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) return;
    for (int pass = 0; pass < kRemovalPasses; ++pass) {
        lseek(folder, 0, SEEK_SET);
        alignas(dirent64) char entries[4096];
        for (ssize_t size; (size = getdents64(folder, entries, sizeof entries)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                if (!IsDots(entry->d_name)) RemoveTree(folder, entry->d_name);
            }
        }
        if (unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno != ENOTEMPTY) break;
    }
    close(folder);
}

void RemoveAndStop(int signal) {
    if (removedOnStop[0]) RemoveTree(AT_FDCWD, removedOnStop);
    // Ends the process as the signal would have, with its status.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

void RemoveOnStop(const std::filesystem::path& folder) {
    std::strncpy(removedOnStop, folder.c_str(), sizeof removedOnStop - 1);
    struct sigaction action{};
    action.sa_handler = RemoveAndStop;
    sigemptyset(&action.sa_mask);
    for (int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
    for (size_t i = 0; i < kStopSignals.size(); ++i) {
        sigaction(kStopSignals[i], nullptr, &before[i]);
        // A signal the process was started to ignore stays ignored, as a shell's background job expects.
        if (before[i].sa_handler != SIG_IGN) sigaction(kStopSignals[i], &action, nullptr);
    }
}

void KeepOnStop() {
    for (size_t i = 0; i < kStopSignals.size(); ++i) sigaction(kStopSignals[i], &before[i], nullptr);
    removedOnStop[0] = '\0';
}

}  // namespace

TemporaryDataFolder::TemporaryDataFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "playtest-XXXXXX").string();
    if (pattern.size() >= sizeof removedOnStop || !mkdtemp(pattern.data()))
        throw platform::StartupError("cannot make a temporary data folder in " +
                                     std::filesystem::temp_directory_path().string());
    path_ = std::filesystem::absolute(pattern);
    RemoveOnStop(path_);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    // A signal in the middle of this still finds the rest to remove.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    KeepOnStop();
}

}  // namespace playtest
