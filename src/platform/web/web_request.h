#pragma once
// The game's web requests: a GET or a multipart POST with a time-out, answered
// with an outcome, the HTTP status, an error text and the body's bytes.
//
// Nothing here waits. Send only starts a request; Poll, called once per frame
// on the main thread, moves every request on and reports those that finished,
// through their callbacks and through the response each Send returned. A
// client that goes while requests run drops them unreported.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::web {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text);

enum class Method { Get, Post };

// One part of a multipart form. A file part goes out as binary data with a file name.
struct FormField {
    std::string name;
    Bytes value;
    bool isFile = false;
};
FormField TextField(std::string name, std::string_view text);
FormField FileField(std::string name, Bytes bytes);

struct Request {
    Method method = Method::Get;
    std::string url;
    std::vector<FormField> form;  // POST only
    std::chrono::milliseconds timeout{3000};
};

enum class Outcome {
    Pending,
    Success,          // an answer with a status below 400
    HttpError,        // an answer with a status of 400 or more
    TimedOut,         // no whole answer within the time-out
    ConnectionError,  // no answer: refused, unreachable, failed TLS, or not allowed to go out
};

struct Response {
    Outcome outcome = Outcome::Pending;
    long status = 0;    // 0 when no answer came
    std::string error;  // empty on success
    Bytes body;

    bool done() const { return outcome != Outcome::Pending; }
    bool ok() const { return outcome == Outcome::Success; }
};

// A response from an answer's status: success below 400, an HTTP error from there on.
Response Answer(long status, Bytes body);
// A request that got no answer.
Response Failure(Outcome outcome, std::string error);

// The largest body a client takes; a bigger answer fails instead of filling memory.
constexpr std::size_t kMaxBodyBytes = std::size_t{8} * 1024 * 1024;

using Callback = std::function<void(const Response&)>;

class WebClient {
public:
    virtual ~WebClient() = default;
    // Starts the request and returns at once. The response reads as pending
    // until a later Poll completes it and runs the callback.
    virtual std::shared_ptr<const Response> Send(Request request, Callback onDone = {}) = 0;
    // Moves the requests on without waiting and reports those that finished.
    virtual void Poll() = 0;
    // Requests sent and not yet reported.
    virtual std::size_t pending() const = 0;
    // Waits, for at most `limit`, until a request has an answer for the next
    // Poll to report; true once one has or when none is pending. For a caller
    // that steps the game's time itself and must not run ahead of a server.
    virtual bool AwaitAnswer(std::chrono::milliseconds limit) = 0;
};

}  // namespace platform::web
