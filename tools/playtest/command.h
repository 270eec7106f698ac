#pragma once
// A playtest command: its options and what it does with a running game. Each
// command is one file that registers itself with PLAYTEST_COMMAND, so adding
// one touches nothing else.

#include "options.h"

#include <memory>
#include <string_view>
#include <vector>

namespace playtest {

class Session;

class Command {
public:
    virtual ~Command() = default;
    virtual void AddOptions(Options& /*options*/) {}
    // Prints its results; marks the session failed when something went wrong.
    virtual void Run(Session& session) = 0;
};

struct CommandInfo {
    std::string_view name;
    std::string_view summary;
    std::unique_ptr<Command> (*make)();
};

bool RegisterCommand(CommandInfo info);
const std::vector<CommandInfo>& Commands();

}  // namespace playtest

#define PLAYTEST_COMMAND(Class, name, summary)                                          \
    [[maybe_unused]] static const bool registered##Class = ::playtest::RegisterCommand( \
        {name, summary, []() -> std::unique_ptr<::playtest::Command> { return std::make_unique<Class>(); }})
