/*
 * Decides which addresses a web request may go to, and converts values to and from
 * percent-encoding. RefuseUrl and RefuseOrigin both split the text with libcurl's URL parser and
 * pass the parts to RefuseScheme, which asks IsLoopbackHost about plain http. An empty optional
 * from a Refuse function means allowed; otherwise it holds the reason as text.
 */
#include "platform/web/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <memory>

namespace platform::web {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// One part of a parsed URL; empty when it has none.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    // Copied before curl_free, because libcurl allocated the text and the caller must release it.
    std::string value(text);
    curl_free(text);
    return value;
}

struct Parsed {
    std::string scheme, host, path, query, fragment, user;
};

std::optional<Parsed> Parse(const std::string& text) {
    UrlHandle url(curl_url());
    // With no flags set, libcurl guesses no scheme, so "example.com" alone fails here.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return Parsed{.scheme = Part(url.get(), CURLUPART_SCHEME),
                  .host = Part(url.get(), CURLUPART_HOST),
                  .path = Part(url.get(), CURLUPART_PATH),
                  .query = Part(url.get(), CURLUPART_QUERY),
                  .fragment = Part(url.get(), CURLUPART_FRAGMENT),
                  .user = Part(url.get(), CURLUPART_USER)};
}

std::optional<std::string> RefuseScheme(const Parsed& url) {
    if (url.scheme == "https") return std::nullopt;
    if (url.scheme == "http") {
        if (IsLoopbackHost(url.host)) return std::nullopt;
        return fmt::format("plain http is allowed only to this machine, not to {}; use https", url.host);
    }
    return fmt::format("'{}' is neither https nor http", url.scheme);
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // Unsigned, so bytes from 0x80 up stay positive: "é" in UTF-8 becomes "%C3%A9".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved)
            encoded += char(c);
        else
            encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must lie inside the text, so "%4" at the end gives -1 here and the whole
        // decode fails. "%2F" gives 2 * 16 + 15 = 47, a slash.
        int high = i + 2 < text.size() ? hex(text[i + 1]) : -1;
        int low = high >= 0 ? hex(text[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        decoded += char(high * 16 + low);
        i += 2;
    }
    return decoded;
}

bool IsLoopbackHost(std::string_view host) {
    // Nine is the length of "localhost", which matches in any letter case; other names are never
    // looked up and can only pass as numeric addresses.
    if (host.size() == 9) {
        std::string lower;
        for (char c : host) lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == "localhost") return true;
    }
    // A URL writes an IPv6 host in brackets, which inet_pton does not accept.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

std::optional<std::string> RefuseUrl(const std::string& url) {
    auto parsed = Parse(url);
    if (!parsed) return "the address does not parse as a URL";
    return RefuseScheme(*parsed);
}

std::optional<std::string> RefuseOrigin(const std::string& origin) {
    auto parsed = Parse(origin);
    if (!parsed || parsed->host.empty()) return fmt::format("'{}' is not a web address", origin);
    if (auto refused = RefuseScheme(*parsed)) return refused;
    // The parser reads no path as "/", so only the text itself shows a trailing slash.
    bool bare = (parsed->path.empty() || parsed->path == "/") && origin.back() != '/' &&
                parsed->query.empty() && parsed->fragment.empty() && parsed->user.empty() &&
                origin.find('?') == std::string::npos && origin.find('#') == std::string::npos;
    if (!bare)
        return fmt::format("'{}' is not a bare origin; write scheme://host or scheme://host:port", origin);
    return std::nullopt;
}

}  // namespace platform::web
