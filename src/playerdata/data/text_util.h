#pragma once
// Texts held to a display width: a prefix cut to a width, a label shortened
// until it fits its rectangle, and input fields that limit what is typed by
// width rather than by characters, or refuse emoji.

#include <string>
#include <string_view>

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace playerdata {

// The longest prefix of `text` no wider than `width`, counting 1 for a
// character up to U+00FF and 2 for any other; a character is never split.
// "abcdefghijkl" cut to 10 is "abcdefghij"; "中中" cut to 3 is "中".
std::string CutSubstring(std::string_view text, int width);

// Shows `text` in the label and, while it is wider than the label's
// rectangle, shortens it character by character behind "..." and `suffix`.
// A single character, or the last try of one, stays even when too wide.
void CutStringByTextWidth(std::string_view text, engine::Text* label, std::string_view suffix);

// Turns the field's character limit L into a display-width limit of 2 L
// (GetStringLen), so it takes 2 L Latin letters or L Chinese characters.
// A field without a limit is left as it is.
void SetLimitedInput(engine::InputField& field);
// Makes the field refuse emoji as the emoji-masking field does, unless it is one.
void SetMaskRemoji(engine::InputField& field);

}  // namespace playerdata
