/*
 * Repairs text by a round trip: the bytes are decoded, then encoded again.
 */
#include "framework/core/coding_utils.h"

#include "engine/ui/utf8.h"
#include "framework/core/string_util.h"

namespace framework {

std::string CodingUtils::ConvertToUTF8(std::string_view text) {
    return engine::utf8::Encode(StringUtil::DecodeUtf8(text));
}

}  // namespace framework
