// Places input fields' carets by the real shapes of the letters: the caret
// stands at the left edge of the first character after it, or the right edge
// of the last one before it, as the label lays them out (alignment and best
// fit included).

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

// Where the caret stands, from the left edge of the label's rectangle, after `before`.
float CaretOffset(Graphic& graphic, std::string_view before) {
    glm::vec4 box = graphic.rect() ? graphic.rect()->rect() : glm::vec4(0);
    auto* label = dynamic_cast<Text*>(&graphic);
    if (!label) return 0;
    int caret = int(utf8::Decode(before).size());
    for (int i = caret; i < label->length(); ++i) {
        if (auto r = label->CharacterRect(i)) return r->x - box.x;
    }
    for (int i = std::min(caret, label->length()) - 1; i >= 0; --i) {
        if (auto r = label->CharacterRect(i)) return r->x + r->z - box.x;
    }
    // Nothing shown: where the alignment starts a line.
    int column = int(label->alignment) % 3;
    return box.z * float(column) / 2;
}

[[maybe_unused]] const bool installed = [] {
    InputField::measure = CaretOffset;
    return true;
}();

}  // namespace
}  // namespace engine
