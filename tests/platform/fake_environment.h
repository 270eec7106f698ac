#pragma once
// Environment variables for a test, in place of the process's own.

#include "platform/user_folders.h"

#include <map>

namespace test {

inline platform::Environment FakeEnvironment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

}  // namespace test
