#pragma once
// What a store name typed by the player may be: valid UTF-8, no control
// characters, 1 to 12 characters, and none of a short list of banned words
// anywhere in it. The name is stored and drawn exactly as typed, never read
// as markup.

#include <span>
#include <string_view>

namespace meta::map {

inline constexpr int kStoreNameLimit = 12;  // characters (code points)

enum class NameProblem { None, Empty, BadText, TooLong, Banned };

// The first thing wrong with the name, or None.
NameProblem CheckStoreName(std::string_view name);
// True when the name holds a banned word as a substring (exact, case-sensitive).
bool CheckSensitive(std::string_view name);

}  // namespace meta::map
