/*
 * Starts a child program with its output caught in a scratch file, waits for it and turns a
 * failure into a PackError that quotes that output. The scratch folder's destructor removes it on
 * return and on a throw alike, so whatever is needed from it must be read while the object lives.
 * The file helpers report their own failures by the same exception.
 */
#include "run.h"

#include "pack_error.h"

#include "engine/process/spawn_arguments.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

extern char** environ;

namespace packer {

void Run(const std::vector<std::string>& args, const std::string& what) {
    ScratchFolder scratch;
    std::string log = (scratch / "output.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The actions run in the order they were added: after the redirection above, this joins errors
    // to the log; before it, they would go to the packer's own output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv = engine::process::ArgumentVector(args);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw PackError(fmt::format("{}: cannot run {}", what, args[0]));
    int status = engine::process::WaitForChild(pid);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    auto output = ReadFile(log);
    std::string text(output.begin(), output.end());
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    throw PackError(fmt::format("{}: {} failed: {}", what, args[0], text.empty() ? "no message" : text));
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "packer-XXXXXX").string();
    // mkdtemp fills in the six X in place, so afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw PackError("cannot make a scratch folder in " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code the removal reports failure without throwing; a throw out of a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    if (!out) throw PackError(path.string() + ": cannot be written");
}

}  // namespace packer
