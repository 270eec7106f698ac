#pragma once
// A one-line text box. Pressing it selects it, which starts editing; typed
// text goes in at the caret, text still being composed by an input method is
// shown inline at the caret until it is committed, and Enter or selecting
// something else ends editing. Characters are counted and edited by code
// point, and each typed one passes the validation before it goes in.

#include "engine/scene/signal.h"
#include "engine/ui/selectable.h"

#include <functional>
#include <string>

namespace engine {

NAMED_ENUM(CharacterValidation, int, None, Integer, Decimal, Alphanumeric, Name)

class InputField : public Selectable, public KeyboardHandler {
    COMPONENT(InputField, Selectable)

public:
    std::string text;
    int characterLimit = 0;  // code points; 0 for none
    CharacterValidation characterValidation = CharacterValidation::None;
    Ref<Graphic> textComponent;  // the label that shows the text
    Ref<Object> placeholder;     // the hint, shown while the field is empty
    Ref<Object> caret;           // shown while editing, moved to the caret
    FIELDS(text, characterLimit, characterValidation, textComponent, placeholder, caret)

    // Runs after the built-in validation on each character that passed it:
    // gets the text, the insertion index (in code points) and the character,
    // and gives the character to insert or 0 to refuse it.
    std::function<char32_t(std::u32string_view text, size_t index, char32_t c)> validator;
    // Measures the width of a text in the label, for placing the caret; the
    // text module installs it. Without it the caret goes after the label's
    // share of code points.
    static inline std::function<float(Graphic& label, std::string_view text)> measure;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    // Editing started (true) or ended: the platform shows or hides its keyboard.
    static Signal<bool>& TextInputWanted();

    // Replaces the text (cut to the character limit), keeping the caret inside it.
    void SetText(std::string_view value, bool notify = true);
    bool editing() const { return editing_; }
    // What the label shows: the text with any composition at the caret.
    std::string DisplayedText() const;
    // The character that validation lets in at `index`, or 0.
    char32_t Validate(std::u32string_view current, size_t index, char32_t c) const;

    void OnSelect(PointerEvent& event) override;
    void OnDeselect(PointerEvent& event) override;
    void OnTextInput(std::string_view typed) override;
    void OnComposition(std::string_view composing) override;
    void OnKey(std::string_view key) override;

protected:
    void OnEnable() override;

private:
    void Changed(std::u32string_view value);
    void EndEdit();
    void Redraw();

    bool editing_ = false;
    size_t caret_ = 0;  // in code points
    std::string composition_;
};

}  // namespace engine
