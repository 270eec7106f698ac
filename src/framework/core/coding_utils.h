#pragma once
// Text that arrives from outside (files, the network) made into valid UTF-8.

#include <string>
#include <string_view>

namespace framework {

class CodingUtils {
public:
    // The same text with each byte of a malformed sequence turned into U+FFFD.
    static std::string ConvertToUTF8(std::string_view text);
};

}  // namespace framework
