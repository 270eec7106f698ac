/*
 * Builds form fields and finished responses, so that clients fill the outcome, status and error
 * text in the same way.
 */
#include "platform/web/web_request.h"

#include <fmt/format.h>

#include <utility>

namespace platform::web {

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

FormField TextField(std::string name, std::string_view text) {
    return {.name = std::move(name), .value = ToBytes(text), .isFile = false};
}

FormField FileField(std::string name, Bytes bytes) {
    return {.name = std::move(name), .value = std::move(bytes), .isFile = true};
}

Response Answer(long status, Bytes body) {
    Response response{.outcome = Outcome::Success, .status = status, .error = {}, .body = std::move(body)};
    // Redirect statuses such as 302 stay successes. A 404 becomes an HttpError with the text "HTTP
    // status 404", and its body is kept for the caller.
    if (status >= 400) {
        response.outcome = Outcome::HttpError;
        response.error = fmt::format("HTTP status {}", status);
    }
    return response;
}

Response Failure(Outcome outcome, std::string error) {
    return {.outcome = outcome, .status = 0, .error = std::move(error), .body = {}};
}

}  // namespace platform::web
