#pragma once
// Runs this tool again in a child process with other arguments, on whatever
// data folder they name, and hands over what it prints as it prints it: the
// campaign starts the game afresh in its one data folder this way.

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

}  // namespace playtest
