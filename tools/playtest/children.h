#pragma once
// Runs this tool again in child processes, each on a fresh data folder of its
// own, at most `jobs` at once, and prints what each printed in the order of
// the list, so that a split run reads as one.

#include "session.h"

#include <string>
#include <vector>

namespace playtest {

struct ChildRun {
    std::vector<std::string> arguments;  // after the program's name
    Json label;                          // names the run in the line printed when it fails to
};

// The common options of this run, for a child: seed, language and size.
std::vector<std::string> CommonArguments(const CommonOptions& common);

// A child that cannot start, prints nothing or exits with an error fails the session.
void RunInChildren(Session& session, const std::vector<ChildRun>& runs, int jobs);

}  // namespace playtest
