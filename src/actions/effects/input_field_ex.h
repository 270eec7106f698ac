#pragma once
// A text field that refuses characters outside the basic plane (emoji and the
// like), which the game's fonts cannot show and its save text cannot carry.
#include "engine/ui/input_field.h"

namespace effects {

class InputFieldEx : public engine::InputField {
    COMPONENT(InputFieldEx, engine::InputField)
public:
    // The character to insert, or 0 to refuse it; ordinary fields use it too.
    static char32_t ValidateRemojiInput(std::u32string_view text, size_t index, char32_t c);
    // Puts the filter behind whatever validator the field already has.
    static void AddEmojiFilter(engine::InputField& field);

protected:
    void OnCreate() override;
};

}  // namespace effects
