#pragma once
// Colours written as text, as the game's data and markup give them.

#include "engine/scene/color.h"

#include <map>
#include <string>
#include <string_view>

namespace playerdata {

class ColorUtil {
public:
    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name ("red",
    // "grey"...). A text seen before with `cache` on answers from the cache.
    static bool TryParseHtmlString(std::string_view text, engine::Color& color, bool cache);
    // Hex digits read as 0xRRGGBBAA, one leading "#" allowed and "FF" added
    // to six digits; opaque white for the empty text. Throws
    // std::invalid_argument for text that is not at most eight hex digits.
    static engine::Color ParseHexString(std::string_view text);

private:
    // Only grows: a game uses a handful of colours.
    static inline std::map<std::string, engine::Color, std::less<>> _colorDic;
};

}  // namespace playerdata
