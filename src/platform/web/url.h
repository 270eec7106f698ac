#pragma once
// What the game lets its web requests reach, and the encoding of values that
// travel in a URL. Requests go out over verified TLS; plain HTTP is allowed only
// to this machine, where nothing crosses a network.

#include <optional>
#include <string>
#include <string_view>

namespace platform::web {

// Every byte but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);

// The text with every %XX turned back into its byte; nothing when a "%" is not
// followed by two hex digits.
std::optional<std::string> PercentDecode(std::string_view text);

// localhost, 127.0.0.0/8 or ::1 (with or without brackets).
bool IsLoopbackHost(std::string_view host);

// Why the URL may not be requested, or nothing when it may: it must parse and be
// https, or http to a loopback host.
std::optional<std::string> RefuseUrl(const std::string& url);

// Why the text is not an origin the game may talk to (scheme://host[:port],
// nothing after it), or nothing when it is.
std::optional<std::string> RefuseOrigin(const std::string& origin);

}  // namespace platform::web
