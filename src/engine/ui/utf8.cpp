/*
 * Converts between UTF-8 bytes and code points. Both decoders walk the text through Next, which
 * checks one sequence and moves the index on; they differ only in what a bad byte leaves behind.
 * Encode builds its result with Append.
 */
#include "engine/ui/utf8.h"

#include <optional>

namespace engine::utf8 {

namespace {

// The code point that starts at `i`, moving `i` past it; at a byte that does
// not start a well-formed sequence (broken, overlong, a surrogate half or past
// U+10FFFF) none, and `i` moves one byte on.
std::optional<char32_t> Next(std::string_view text, size_t& i) {
    auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xE  ? 3
                 : (byte >> 3) == 0x1E ? 4
                                       : 0;
    bool ok = length > 0 && i + size_t(length) <= text.size();
    // Only the payload bits of the lead byte stay: for C3 A9, 0xC3 & 0x1F gives 3, and the next
    // byte makes it (3 << 6) | 0x29 = 0xE9.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; ok && k < length; ++k) {
        auto next = static_cast<unsigned char>(text[i + size_t(k)]);
        ok = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    // The least value for each length; C0 80 decodes to 0, which is below 0x80 and so overlong.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        // Moving on by one byte, not by the whole length, lets a good character right after a
        // broken lead byte still be read.
        ++i;
        return std::nullopt;
    }
    i += size_t(length);
    return c;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();)
        if (std::optional<char32_t> c = Next(text, i)) out.push_back(*c);
    return out;
}

std::u32string DecodeReplacing(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is room enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(Next(text, i).value_or(kReplacement));
    return out;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC.
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

}  // namespace engine::utf8
