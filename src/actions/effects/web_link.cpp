/*
 * Checks an address, then hands it to webLinkOpener when one is set and to SDL otherwise.
 */
#include "actions/effects/web_link.h"

#include "engine/scene/log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace effects {

bool IsWebAddress(std::string_view url) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon + 3 >= url.size()) return false;
    // Only this lower-case copy is compared, so "HTTPS" passes and the address itself goes out
    // unchanged.
    std::string scheme = lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool OpenWebLink(std::string_view url) {
    if (!IsWebAddress(url)) {
        engine::log::Warning("not opening '{}': only http and https addresses are opened", url);
        return false;
    }
    // A string_view need not end in a null character, which SDL_OpenURL relies on.
    std::string address(url);
    if (webLinkOpener) return webLinkOpener(address);
    // The platform starts the browser itself, with the address as one argument.
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::log::Warning("could not open '{}': {}", address, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace effects
