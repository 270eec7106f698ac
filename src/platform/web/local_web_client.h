#pragma once
// Web requests answered inside this process: each request goes to a handler
// during the next Poll, as if it had crossed a network, and no port is opened.
// The local backend answers the game this way.

#include "platform/web/web_request.h"

#include <functional>
#include <vector>

namespace platform::web {

class LocalWebClient final : public WebClient {
public:
    using Handler = std::function<Response(const Request&)>;
    explicit LocalWebClient(Handler handler) : handler_(std::move(handler)) {}

    std::shared_ptr<const Response> Send(Request request, Callback onDone = {}) override;
    // Answers what was sent before this call; what a callback sends waits for the next one.
    void Poll() override;
    std::size_t pending() const override { return queue_.size(); }
    // Every queued request is answered by the next Poll.
    bool AwaitAnswer(std::chrono::milliseconds) override { return true; }

private:
    struct Queued {
        Request request;
        std::shared_ptr<Response> response;
        Callback onDone;
    };
    Handler handler_;
    std::vector<Queued> queue_;
};

}  // namespace platform::web
