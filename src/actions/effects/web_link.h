#pragma once
// Opens a web address in the system's browser. Only http and https addresses
// go out, whole and without spaces or control characters, and never through a
// shell; anything else is refused and logged.
#include <functional>
#include <string>
#include <string_view>

namespace effects {

bool IsWebAddress(std::string_view url);

// True when the address was handed to the browser.
bool OpenWebLink(std::string_view url);

// What hands an accepted address to the system; tests replace it.
inline std::function<bool(const std::string& url)> webLinkOpener;

}  // namespace effects
