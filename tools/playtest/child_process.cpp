/*
 * Starts this same executable again with its standard output on a pipe, which the parent reads by
 * line or to the end. The object owns the process and the read end until it is moved from or
 * destroyed. Output should be read to its end before waiting, since a child that fills the pipe
 * blocks until someone reads. The free functions build a child's arguments and interpret its wait
 * status.
 */
#include "child_process.h"

#include "engine/process/spawn_arguments.h"

#include <fmt/format.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

extern char** environ;

namespace playtest {

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> args{"/proc/self/exe"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = engine::process::ArgumentVector(args);
    pid_t pid = 0;
    int status = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or reads would never meet end of file after the child
    // exits.
    close(pipeEnds[1]);
    if (status != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    return ChildProcess(pid, fdopen(pipeEnds[0], "r"));
}

// The source is left with no pid, no stream and `waited_` set, so its destructor neither kills the
// child nor closes the stream.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)),
      output_(std::exchange(other.output_, nullptr)),
      waited_(std::exchange(other.waited_, true)),
      status_(other.status_) {}

ChildProcess::~ChildProcess() {
    if (pid_ != 0 && !waited_) {
        Kill(SIGKILL);
        Wait();
    }
    if (output_) std::fclose(output_);
}

std::optional<std::string> ChildProcess::ReadLine() {
    if (!output_) return std::nullopt;
    std::string line;
    char buffer[4096];
    // A line longer than the buffer arrives in pieces: 5000 characters and a newline come as 4095
    // bytes, then 906.
    while (std::fgets(buffer, sizeof buffer, output_)) {
        line += buffer;
        if (line.back() == '\n') {
            line.pop_back();
            return line;
        }
    }
    // Text left without a final newline still counts as a line; an empty line gives an empty
    // string, and only the end gives none.
    if (line.empty()) return std::nullopt;
    return line;
}

std::string ChildProcess::ReadAll() {
    std::string text;
    if (!output_) return text;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, output_)) text.append(buffer, n);
    return text;
}

int ChildProcess::Wait() {
    // A child can be reaped only once, so later calls return the stored status.
    if (!waited_) {
        status_ = engine::process::WaitForChild(pid_);
        waited_ = true;
    }
    return status_;
}

void ChildProcess::Kill(int signal) {
    // Once the child is reaped, its pid may belong to another process.
    if (!waited_) kill(pid_, signal);
}

std::vector<std::string> CommonArguments(const CommonOptions& common, bool withDataDir) {
    std::vector<std::string> args{"--seed", std::to_string(common.seed), "--language", common.language};
    if (common.size)
        args.insert(args.end(), {"--size", fmt::format("{}x{}", common.size->x, common.size->y)});
    // Children check their frames as the parent was asked to.
    const FrameCheckOptions& check = common.frameCheck;
    if (check.every > 0) {
        args.insert(args.end(), {"--check-frames", std::to_string(check.every), "--check-frames-dir",
                                 check.folder.string()});
        if (check.resizeAt)
            args.insert(args.end(), {"--resize-at", std::to_string(*check.resizeAt), "--resize-to",
                                     fmt::format("{}x{}", check.resizeTo.x, check.resizeTo.y)});
    }
    if (withDataDir) args.insert(args.end(), {"--data-dir", common.dataDir.string()});
    return args;
}

std::string DescribeEnd(int status) {
    if (WIFSIGNALED(status)) return fmt::format("signal {}", WTERMSIG(status));
    return fmt::format("exit {}", WEXITSTATUS(status));
}

bool EndedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace playtest
