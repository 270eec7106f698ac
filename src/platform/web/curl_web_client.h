#pragma once
// Web requests over libcurl's multi interface: every request runs inside Poll
// without waiting, names are resolved off the main thread, TLS peers and host
// names are verified, and plain http goes only to this machine.

#include "platform/web/web_request.h"

#include <memory>
#include <vector>

namespace platform::web {

class CurlWebClient final : public WebClient {
public:
    CurlWebClient();
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<const Response> Send(Request request, Callback onDone = {}) override;
    void Poll() override;
    std::size_t pending() const override { return transfers_.size(); }
    bool AwaitAnswer(std::chrono::milliseconds limit) override;

    struct Transfer;  // one request in flight

private:
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform::web
