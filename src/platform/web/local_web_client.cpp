/*
 * Holds sent requests in a queue until Poll passes them to the handler and stores each answer in
 * the response that Send returned.
 */
#include "platform/web/local_web_client.h"

#include <exception>
#include <utility>

namespace platform::web {

std::shared_ptr<const Response> LocalWebClient::Send(Request request, Callback onDone) {
    auto response = std::make_shared<Response>();
    queue_.push_back({std::move(request), response, std::move(onDone)});
    return response;
}

void LocalWebClient::Poll() {
    // Emptying the queue first lets a callback call Send without disturbing this loop's
    // references.
    auto batch = std::exchange(queue_, {});
    for (auto& queued : batch) {
        try {
            *queued.response = handler_(queued.request);
            // A handler's pending answer would otherwise never finish.
            if (!queued.response->done()) *queued.response = Failure(Outcome::ConnectionError, "no answer");
        } catch (const std::exception& e) {
            *queued.response = Failure(Outcome::ConnectionError, e.what());
        }
        if (queued.onDone) queued.onDone(*queued.response);
    }
}

}  // namespace platform::web
