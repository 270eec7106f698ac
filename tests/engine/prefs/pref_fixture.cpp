/*
 * Gives each preference test its own folder, runs part of a test in a forked child, and reads and
 * writes whole files as raw bytes. When the caller is root, the child works as an ordinary user on
 * a folder handed over to it, its text comes back through a pipe, and the entries return to root
 * after it has exited.
 */
#include "engine/prefs/pref_fixture.h"

#include "engine/prefs/pref_store.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace test {
namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

PrefFolder::PrefFolder() : file(folder / engine::PrefStore::kFileName) {}

std::string RunUnprivileged(const std::filesystem::path& folder, const std::function<std::string()>& body) {
    bool root = geteuid() == 0;
    if (root) {
        for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (chown(entry.path().c_str(), kNobody, kNobody) != 0)
                return "cannot hand over " + entry.path().string();
        }
        if (chown(folder.c_str(), kNobody, kNobody) != 0) return "cannot hand over " + folder.string();
    }
    int pipe_[2];
    if (pipe(pipe_) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(pipe_[0]);
        std::string report;
        // Groups go first and the user last: after setuid the process no longer has the right to
        // change its groups.
        if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            report = "cannot give up root";
        } else {
            report = body();
        }
        ssize_t written = write(pipe_[1], report.data(), report.size());
        // Leaving by _exit keeps the child from running the test program's exit handlers and
        // flushing its copied buffers.
        _exit(written == ssize_t(report.size()) ? 0 : 1);
    }
    // While the parent holds a write end itself, read never reports the end and the loop below
    // would not stop.
    close(pipe_[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(pipe_[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
    close(pipe_[0]);
    int status = 0;
    // Waiting comes after the reading: a report larger than the pipe holds would block the child
    // in write, and it would never exit.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the child died: " + report;
    if (root) {
        for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (chown(entry.path().c_str(), 0, 0) != 0) return "cannot take back " + entry.path().string();
        }
    }
    return report;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace test
