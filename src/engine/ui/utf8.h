#pragma once
// UTF-8 text as code points, for editing by character rather than by byte.

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code points of the text; broken sequences and surrogate halves are dropped.
std::u32string Decode(std::string_view text);
// The same, but each byte of a malformed sequence gives U+FFFD, so that
// counts and indices still see it.
std::u32string DecodeReplacing(std::string_view text);
std::string Encode(std::u32string_view codePoints);
void Append(std::string& out, char32_t codePoint);

}  // namespace engine::utf8
