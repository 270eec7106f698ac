/*
 * Turns the text manifest into bundle records and back. Parse walks the text line by line through
 * views into the caller's buffer, splits each line at its separators and copies the pieces it
 * keeps into strings, so the result does not depend on that buffer. A bundle takes two lines,
 * which are read and written as a pair.
 */
#include "engine/assets/manifest.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace engine {
namespace {

// Lines end at "\n", "\r" or "\r\n".
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool AtEnd() const { return at_ >= text_.size() || text_[at_] == '\0'; }
    std::string_view Next() {
        size_t start = at_;
        while (at_ < text_.size() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
        std::string_view line = text_.substr(start, at_ - start);
        if (at_ < text_.size()) ++at_;  // the "\r" or "\n"
        // Only a "\n" right after a "\r" joins the same line end. "\n\n" stays two ends, so the
        // empty asset line of a bundle without assets still comes back as a line.
        if (at_ < text_.size() && text_[at_] == '\n' && text_[at_ - 1] == '\r') ++at_;
        return line;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

template <class T>
bool ParseNumber(std::string_view s, T& out) {
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be the number: "12a" fails here although out already holds 12, and a
    // value beyond the range of T fails as well.
    return error == std::errc() && end == s.data() + s.size() && !s.empty();
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one past the last character so that the final part is pushed too: "a||b" gives "a", ""
    // and "b", and an empty string gives one empty part.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == separator) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool IsHash(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

const ManifestBundle* Manifest::Find(std::string_view bundle) const {
    for (auto& b : bundles) {
        if (b.name == bundle) return &b;
    }
    return nullptr;
}

std::optional<Manifest> Manifest::Parse(std::string_view text) {
    Lines lines(text);
    if (lines.AtEnd()) return std::nullopt;
    std::string_view versionLine = lines.Next();
    if (auto eq = versionLine.find('='); eq != std::string_view::npos)
        versionLine = versionLine.substr(eq + 1);
    Manifest manifest;
    if (!ParseNumber(Trim(versionLine), manifest.version)) return std::nullopt;
    if (!lines.AtEnd()) manifest.secondLine = lines.Next();
    while (!lines.AtEnd()) {
        auto fields = Split(lines.Next(), '|');
        ManifestBundle bundle;
        // Fields after the third are ignored. A bad line ends the loop, since the pairing of the
        // lines after it is no longer known.
        if (fields.size() < 3 || !ParseNumber(fields[1], bundle.crc) || !IsHash(fields[2])) break;
        bundle.name = fields[0];
        for (char c : fields[2])
            bundle.hash += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string_view assetLine = lines.AtEnd() ? std::string_view{} : lines.Next();
        if (!assetLine.empty()) {
            for (auto entry : Split(assetLine, '|')) {
                auto parts = Split(entry, ',');
                if (parts.size() != 2) continue;
                ManifestAsset asset{std::string(parts[0]), 0};
                if (!ParseNumber(parts[1], asset.memorySize)) asset.memorySize = 0;
                bundle.assets.push_back(std::move(asset));
            }
        }
        manifest.bundles.push_back(std::move(bundle));
    }
    return manifest;
}

std::string Manifest::Write(std::string_view secondLine) const {
    // The second line comes from the argument, not from the member secondLine.
    std::string out = fmt::format("ManifestVersion={}\n{}\n", version, secondLine);
    for (auto& b : bundles) {
        out += fmt::format("{}|{}|{}\n", b.name, b.crc, b.hash);
        for (size_t i = 0; i < b.assets.size(); ++i) {
            out += fmt::format("{}{},{}", i ? "|" : "", b.assets[i].name, b.assets[i].memorySize);
        }
        // Written even without assets, so that each bundle keeps its two lines.
        out += '\n';
    }
    return out;
}

}  // namespace engine
