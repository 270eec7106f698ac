#include "meta/map/store_name_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace meta::map {
namespace {

// Kept short: words no stall sign should carry, in the languages the game speaks.
constexpr std::array<std::string_view, 24> sensitiveLib = {
    "操",   "屎",   "尿",   "妈的", "他妈", "傻逼",  "傻B",  "婊子", "贱人", "滚蛋", "去死", "杀人",
    "毒品", "赌博", "色情", "fuck", "shit", "bitch", "porn", "nazi", "くそ", "死ね", "씨발", "병신",
};

// The code points of valid UTF-8, or false for an invalid sequence
// (overlong, surrogate, beyond U+10FFFF or cut short).
bool DecodeStrict(std::string_view text, std::u32string& out) {
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<uint8_t>(text[i]);
        int extra = byte < 0x80         ? 0
                    : (byte >> 5) == 6  ? 1
                    : (byte >> 4) == 14 ? 2
                    : (byte >> 3) == 30 ? 3
                                        : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= text.size())) return false;
        char32_t code = extra == 0 ? byte : byte & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xc0) != 0x80) return false;
            code = (code << 6) | (next & 0x3f);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (code < kLeast[extra] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        out.push_back(code);
        i += extra + 1;
    }
    return true;
}

// C0 and C1 controls, DEL, and the invisible marks that reorder or hide text.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x200b && c <= 0x200f) ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0xfeff;
}

}  // namespace

bool CheckSensitive(std::string_view name) {
    return std::any_of(sensitiveLib.begin(), sensitiveLib.end(),
                       [&](std::string_view word) { return name.find(word) != std::string_view::npos; });
}

NameProblem CheckStoreName(std::string_view name) {
    if (name.empty()) return NameProblem::Empty;
    std::u32string codes;
    if (!DecodeStrict(name, codes) || std::any_of(codes.begin(), codes.end(), IsControl))
        return NameProblem::BadText;
    if (std::all_of(codes.begin(), codes.end(), [](char32_t c) { return c == ' ' || c == 0x3000; }))
        return NameProblem::Empty;
    if (codes.size() > static_cast<size_t>(kStoreNameLimit)) return NameProblem::TooLong;
    if (CheckSensitive(name)) return NameProblem::Banned;
    return NameProblem::None;
}

}  // namespace meta::map
