/*
 * Refuses characters beyond the basic plane by wrapping a field's validator, which an InputFieldEx
 * does to itself on creation.
 */
#include "actions/effects/input_field_ex.h"

namespace effects {

char32_t InputFieldEx::ValidateRemojiInput(std::u32string_view, size_t, char32_t c) {
    // Code points that would need a surrogate pair, and lone surrogates.
    bool surrogate = c >= 0x10000 || (c >= 0xD800 && c <= 0xDFFF);
    return surrogate ? 0 : c;
}

void InputFieldEx::AddEmojiFilter(engine::InputField& field) {
    auto before = std::move(field.validator);
    field.validator = [before](std::u32string_view text, size_t index, char32_t c) -> char32_t {
        if (before) c = before(text, index, c);
        // A 0 from the earlier validator stays a refusal; otherwise the filter judges the
        // character that validator returned, not the typed one.
        return c ? ValidateRemojiInput(text, index, c) : 0;
    };
}

void InputFieldEx::OnCreate() {
    engine::InputField::OnCreate();
    AddEmojiFilter(*this);
}

DEFINE_COMPONENT(InputFieldEx);

}  // namespace effects
