#pragma once
// What starting another program asks of every caller: its arguments as the
// null-terminated list of C strings that posix_spawn and exec take, and a
// wait for its end that a signal does not cut short. Header-only, so that the
// build tools can use it without linking the engine.

#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

namespace engine::process {

// Pointers into `args`, then a null; valid while `args` is alive and
// unchanged. The spawn calls take `char* const[]` but never write through it.
inline std::vector<char*> ArgumentVector(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Waits for the child `pid` to end; its status as waitpid gives it, or -1
// when there is no such child.
inline int WaitForChild(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

}  // namespace engine::process
