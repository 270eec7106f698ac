#pragma once
// Runs one backend exchange to its end, polling the web client as the frame
// loop would.

#include "platform/backend/backend_client.h"

#include "platform/web/poll_until.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {

inline platform::backend::BackendResult Exchange(
    platform::web::WebClient& web, const std::function<void(platform::backend::BackendClient::Done)>& start) {
    platform::backend::BackendResult result;
    bool done = false;
    start([&](const platform::backend::BackendResult& r) {
        EXPECT_FALSE(done) << "reported twice";
        result = r;
        done = true;
    });
    EXPECT_TRUE(PollUntil(web, [&] { return done; })) << "the exchange never ended";
    return result;
}

}  // namespace test
