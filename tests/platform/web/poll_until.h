#pragma once
// Polls a web client as the frame loop would, until a condition holds or a
// time limit passes.

#include "platform/web/web_request.h"

#include <chrono>
#include <functional>
#include <thread>

namespace test {

inline bool PollUntil(platform::web::WebClient& web, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace test
