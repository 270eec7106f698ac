#pragma once
// Inline style tags in label texts:
//
//   <color=#rrggbb>red</color>  <color=#rrggbbaa>...</color>  <size=30>big</size>  <b>bold</b>
//   <quad sprite=coin size=40/>   a box kept free for a picture drawn over the text
//
// A tag that is malformed or never closed is shown as the text it is, so a
// typo in a translation shows up on screen instead of eating the line.
// Indices into the source count code points; invalid UTF-8 becomes U+FFFD.

#include "engine/scene/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    bool bold = false;
    std::optional<Color> color;  // none: the label's own colour
    float size = 0;              // design units; 0: the label's own size
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of the visible text in one style, as byte offsets into `visible`.
struct StyleRun {
    int begin = 0, end = 0;
    TextStyle style;
};

// A box held free in the text (the visible text has U+FFFC there).
struct InlineBox {
    int byte = 0;  // offset of its placeholder in the visible text
    std::string sprite;
    float size = 0;  // design units, or a percentage of the font size
    bool percent = false;
};

struct Markup {
    std::string visible;  // the text without its tags, valid UTF-8
    std::vector<StyleRun> runs;
    std::vector<InlineBox> boxes;
    // For each code point of the source (and one past the end): where it lands
    // in `visible`, and whether it is shown (tag characters are not).
    std::vector<int> byteOfSource;
    std::vector<bool> shown;

    int sourceLength() const { return int(shown.size()); }
};

// Reads the tags of `source`; with `rich` off every character is shown as written.
Markup ParseMarkup(std::string_view source, bool rich = true);

}  // namespace engine
