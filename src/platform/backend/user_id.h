#pragma once
// The backend knows a player by the user id alone, so the id is checked before
// it goes out and never written whole to the log.

#include <optional>
#include <string>
#include <string_view>

namespace platform::backend {

// Why the id cannot name a player, or nothing: it must not be empty, hold a
// control character, or be "config", which asks for the configuration instead.
std::optional<std::string> RefuseUserId(std::string_view id);

// The id as the log may show it: its first two letters or digits and its length.
std::string MaskUserId(std::string_view id);

}  // namespace platform::backend
