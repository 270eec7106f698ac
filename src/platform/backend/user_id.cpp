/*
 * Checks a user id before it is used and shortens it for the log.
 */
#include "platform/backend/user_id.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform::backend {

std::optional<std::string> RefuseUserId(std::string_view id) {
    if (id.empty()) return "the user id is empty";
    if (id == "config") return "the user id \"config\" would read the configuration";
    // Without the cast, bytes from 0x80 up, as in UTF-8 letters, could be negative and count as
    // control characters.
    auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    if (std::any_of(id.begin(), id.end(), control)) return "the user id holds a control character";
    return std::nullopt;
}

std::string MaskUserId(std::string_view id) {
    std::string shown;
    // An id "a/bc" shows as "a?… (4 bytes)"; an id shorter than two bytes shows what it has.
    for (char c : id.substr(0, 2))
        shown += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ? c : '?';
    return fmt::format("{}… ({} bytes)", shown, id.size());
}

}  // namespace platform::backend
