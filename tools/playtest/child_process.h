#pragma once
// Another run of this tool in a process of its own, its standard output read
// through a pipe: the commands that must survive a crash or a kill of the
// game, or run levels side by side, start one.

#include "session.h"

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

class ChildProcess {
public:
    // Starts this tool with `arguments` (without the program's name); nothing when it cannot.
    static std::optional<ChildProcess> Start(const std::vector<std::string>& arguments);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    // The next line it printed, without its newline; nothing at the end of its output.
    std::optional<std::string> ReadLine();
    // Everything it prints from here on.
    std::string ReadAll();
    // Waits for it to end; the status as waitpid gives it.
    int Wait();
    void Kill(int signal);

private:
    ChildProcess(pid_t pid, FILE* output) : pid_(pid), output_(output) {}
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    bool waited_ = false;
    int status_ = 0;
};

// The arguments that repeat the common options of this run in a child, before its command.
std::vector<std::string> CommonArguments(const CommonOptions& common, bool withDataDir);

// How a child's end reads in a report: "exit 0", "exit 1", "signal 9".
std::string DescribeEnd(int status);
bool EndedWell(int status);

}  // namespace playtest
