/*
 * Prepares the database file with its private mode, and renames a damaged one together with its
 * journal files. Failures come back as text built from errno, and nothing is thrown for a failed
 * system call.
 */
#include "engine/prefs/pref_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::prefs {
namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
const char* const kCompanions[] = {"-wal", "-shm"};

std::string Describe(const std::filesystem::path& path, const char* what) {
    return path.string() + ": " + what + ": " + std::strerror(errno);
}

// rename() that fails instead of replacing an existing file.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool Exists(const std::filesystem::path& path) {
    // lstat looks at the link itself, so a symbolic link whose target is gone still counts as a
    // taken name.
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string PrepareFile(const std::filesystem::path& path) {
    // O_EXCL makes creation fail on an existing file, which tells a new file from an old one in a
    // single step; the old one is handled below.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivate);
    if (fd >= 0) {
        // The umask may have narrowed the mode further, never widened it; make it exact.
        int result = fchmod(fd, kPrivate);
        close(fd);
        return result == 0 ? "" : Describe(path, "cannot set its mode");
    }
    if (errno != EEXIST) return Describe(path, "cannot create it");
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return Describe(path, "cannot read its mode");
    // The mask leaves out the file type and special bits. A mode of 0644 becomes 0600, and so does
    // 0400, which gains owner write.
    if ((info.st_mode & 0777) != kPrivate && chmod(path.c_str(), kPrivate) != 0) {
        return Describe(path, "cannot make it private");
    }
    return "";
}

std::filesystem::path SetAside(const std::filesystem::path& path, std::string& error) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = path;
        aside += ".damaged-" + std::to_string(n);
        // A leftover companion also blocks a number: if only `.damaged-1-wal` exists, the move
        // uses 2, so journals of two databases never mix.
        bool taken = Exists(aside);
        for (const char* suffix : kCompanions) taken = taken || Exists(aside.string() + suffix);
        if (taken) continue;
        if (!RenameNoReplace(path, aside)) {
            // The name was taken between the check and the rename, so the next number is tried.
            if (errno == EEXIST) continue;
            error = Describe(path, "cannot move it aside");
            return {};
        }
        // The journal belongs with the database it was written for: left behind,
        // it would be replayed into the fresh file.
        for (const char* suffix : kCompanions) {
            std::filesystem::path from = path.string() + suffix;
            if (Exists(from) && !RenameNoReplace(from, aside.string() + suffix)) {
                error = Describe(from, "cannot move it aside");
                return {};
            }
        }
        return aside;
    }
    error = path.string() + ": too many damaged copies already set aside";
    return {};
}

}  // namespace engine::prefs
