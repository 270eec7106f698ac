/*
 * Reads colours from text along two paths: one answers false for text it can't read and can
 * remember what it parsed, the other throws and remembers nothing. Both bring the text to one
 * 32-bit number, red in the top byte and alpha in the lowest, and share the helper that splits it
 * into floats.
 */
#include "playerdata/data/color_util.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace playerdata {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},     {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},     {"olive", 0x808000FF},   {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
};

// 0xFFA500FF gives red 255 / 255 = 1, green 165 / 255 = 0.647, blue 0 and alpha 1.
engine::Color FromRgba(uint32_t bits) {
    return {float(bits >> 24 & 0xFF) / 255.0f, float(bits >> 16 & 0xFF) / 255.0f,
            float(bits >> 8 & 0xFF) / 255.0f, float(bits & 0xFF) / 255.0f};
}

// Writes `color` only on success, so a caller's default survives a false.
bool ParseHtml(std::string_view text, engine::Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        // Only the text's letters are lowered, so the names in the table must be lower case
        // themselves.
        auto named = std::ranges::find_if(kNamedColors, [&](const NamedColor& c) {
            return std::ranges::equal(c.name, text, [](char a, char b) {
                return a == std::tolower(static_cast<unsigned char>(b));
            });
        });
        if (named == std::end(kNamedColors)) return false;
        color = FromRgba(named->rgba);
        return true;
    }
    std::string_view digits = text.substr(1);
    // The result of from_chars is not looked at below, so every digit is checked here. A lone "#"
    // passes this test and is refused by its length.
    if (!std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    std::string full;
    switch (digits.size()) {
        case 3:
        case 4:  // each digit doubled: "#f80" is "#ff8800"
            for (char c : digits) full += {c, c};
            break;
        case 6:
        case 8: full = digits; break;
        default: return false;
    }
    // Without alpha digits the colour is opaque: "#f80" has become "ff8800" and is now "ff8800ff".
    if (full.size() == 6) full += "ff";
    uint32_t bits = 0;
    std::from_chars(full.data(), full.data() + full.size(), bits, 16);
    color = FromRgba(bits);
    return true;
}

}  // namespace

bool ColorUtil::TryParseHtmlString(std::string_view text, engine::Color& color, bool cache) {
    // The key is the exact text, so "Red" and "red" are two entries. A remembered text is answered
    // even with `cache` off.
    if (auto found = _colorDic.find(text); found != _colorDic.end()) {
        color = found->second;
        return true;
    }
    bool parsed = ParseHtml(text, color);
    if (parsed && cache) _colorDic.emplace(std::string(text), color);
    return parsed;
}

engine::Color ColorUtil::ParseHexString(std::string_view text) {
    if (text.empty()) return engine::Color::White();
    std::string_view digits = text;
    if (digits.front() == '#') digits.remove_prefix(1);
    std::string full(digits);
    if (full.size() == 6) full += "FF";
    uint32_t bits = 0;
    auto [end, error] = std::from_chars(full.data(), full.data() + full.size(), bits, 16);
    // Short text is not doubled as in the other parser: "FF" is the number 0x000000FF, opaque
    // black. Comparing `end` refuses text with anything after its digits.
    if (full.empty() || error != std::errc() || end != full.data() + full.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour of at most eight hex digits", text));
    return FromRgba(bits);
}

}  // namespace playerdata
