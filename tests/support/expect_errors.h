#pragma once
// Lets a test provoke engine errors on purpose: inside the scope they are
// counted and kept quiet, and the test can check what was said.

#include "engine/scene/log.h"

#include <string>
#include <vector>

namespace test {

class ExpectErrors {
public:
    ExpectErrors()
        : sink_([this](engine::log::Level level, std::string_view text) {
              if (level == engine::log::Level::Error) messages.emplace_back(text);
          }) {
        engine::log::SetQuiet(true);
    }
    ~ExpectErrors() {
        engine::log::SetQuiet(false);
        engine::log::ResetErrorCount();
    }
    std::vector<std::string> messages;

private:
    engine::log::SinkScope sink_;
};

}  // namespace test
