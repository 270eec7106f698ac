/*
 * Keeps one list of commands, sorted again by name at each registration.
 */
#include "command.h"

#include <algorithm>

namespace playtest {
namespace {

// Built on the first call, so registrations during static initialisation find it ready.
std::vector<CommandInfo>& Table() {
    static std::vector<CommandInfo> table;
    return table;
}

}  // namespace

bool RegisterCommand(CommandInfo info) {
    auto& table = Table();
    table.push_back(info);
    std::sort(table.begin(), table.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return true;
}

const std::vector<CommandInfo>& Commands() { return Table(); }

}  // namespace playtest
