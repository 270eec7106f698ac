#pragma once
// Runs this tool again in a child process with other arguments and collects
// what it prints: the levels command plays levels side by side this way, and
// the campaign starts the game afresh in the same data folder.

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

struct Child {
    pid_t pid = 0;
    FILE* output = nullptr;  // the child's standard output
};

// Starts the tool with `arguments` (without the program's name); none when it cannot.
std::optional<Child> SpawnTool(const std::vector<std::string>& arguments);

// Reads the child's output to its end and waits for it; `succeeded` tells
// whether it exited with 0.
std::string FinishChild(Child child, bool& succeeded);

// The options common to every command, as a child needs them to run the
// same game: seed, language and screen size.
struct CommonOptions;
std::vector<std::string> CommonArguments(const CommonOptions& common);

}  // namespace playtest
