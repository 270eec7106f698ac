#include "children.h"

#include <fmt/format.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <deque>
#include <optional>

extern char** environ;

namespace playtest {
namespace {

struct Child {
    pid_t pid = 0;
    FILE* output = nullptr;
};

std::optional<Child> Spawn(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> args{"/proc/self/exe"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (status != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    return Child{pid, fdopen(pipeEnds[0], "r")};
}

void Finish(Session& session, const Json& label, Child child) {
    std::string text;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, child.output)) text.append(buffer, n);
    std::fclose(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (text.empty()) {
        Json line = label;
        line["error"] = "the process printed nothing";
        session.Print(line);
    } else {
        std::fputs((text + "\n").c_str(), stdout);
        std::fflush(stdout);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) session.Fail();
}

}  // namespace

std::vector<std::string> CommonArguments(const CommonOptions& common) {
    std::vector<std::string> args{"--seed", std::to_string(common.seed), "--language", common.language};
    if (common.size)
        args.insert(args.end(), {"--size", fmt::format("{}x{}", common.size->x, common.size->y)});
    return args;
}

void RunInChildren(Session& session, const std::vector<ChildRun>& runs, int jobs) {
    std::deque<std::pair<const ChildRun*, Child>> running;
    for (const ChildRun& run : runs) {
        if (running.size() >= size_t(jobs)) {
            Finish(session, running.front().first->label, running.front().second);
            running.pop_front();
        }
        auto child = Spawn(run.arguments);
        if (!child) {
            Json line = run.label;
            line["error"] = "cannot start a process for it";
            session.Print(line);
            session.Fail();
            continue;
        }
        running.emplace_back(&run, *child);
    }
    for (auto& [run, child] : running) Finish(session, run->label, child);
}

}  // namespace playtest
