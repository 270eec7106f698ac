/*
 * Runs a one-line text box from being selected to the end of the edit. Selecting it turns editing
 * on, and typed text, composition and keys are ignored at all other times. Typing and keys decode
 * the UTF-8 text to code points, edit at the caret and hand the result to Changed, which stores,
 * redraws and then signals. The caret counts code points, so it must be compared with decoded
 * lengths, not with the byte length of the text. Redraw brings label, hint and caret mark in line
 * with the state, so each change of state ends in it.
 */
#include "engine/ui/input_field.h"

#include "engine/input/pointer_system.h"
#include "engine/ui/label_text.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/utf8.h"

#include <algorithm>

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Letters of other scripts: everything from Latin-1 letters up, less the
// general punctuation and symbol blocks.
bool IsOtherLetter(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin-1
    // letters.
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x2BFF) &&
           !(c >= 0x3000 && c <= 0x303F);
}

// Judges one character against the text as it is before the insertion; returns the character to
// insert, perhaps altered, or 0 to refuse it.
char32_t ValidateBuiltIn(CharacterValidation rule, std::u32string_view text, size_t index, char32_t c) {
    switch (rule) {
        case CharacterValidation::None: return c;
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            bool signFirst = !text.empty() && text[0] == '-';
            if (index == 0 && signFirst) return 0;  // nothing goes before the sign
            if (IsDigit(c)) return c;
            if (c == '-' && index == 0) return c;
            bool decimal = rule == CharacterValidation::Decimal;
            // A comma counts as the decimal point and is stored as a dot, so "3,5" becomes "3.5";
            // once the text has a dot, both are refused.
            if (decimal && (c == '.' || c == ',') && text.find(U'.') == std::u32string_view::npos)
                return U'.';
            return 0;
        }
        case CharacterValidation::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
        case CharacterValidation::Name: {
            // The start of the text counts as following a space, so the first letter is made a
            // capital: typing "aNNA" gives "Anna".
            char32_t before = index > 0 ? text[index - 1] : U' ';
            char32_t after = index < text.size() ? text[index] : U'\0';
            if (IsAsciiLetter(c)) {
                // Words start with a capital; the rest is lower case.
                bool start = before == U' ';
                if (start && c >= 'a' && c <= 'z') return c - 'a' + 'A';
                if (!start && c >= 'A' && c <= 'Z') return c - 'A' + 'a';
                return c;
            }
            if (IsOtherLetter(c)) return c;
            // Refuses a space at the start or next to another space, on either side of the
            // insertion point.
            if (c == ' ') return index > 0 && before != U' ' && after != U' ' ? c : 0;
            if (c == '\'') {
                bool letterBefore = IsAsciiLetter(before) || IsOtherLetter(before);
                return letterBefore && after != U'\'' && text.find(U'\'') == std::u32string_view::npos ? c
                                                                                                       : 0;
            }
            return 0;
        }
    }
    return 0;
}

}  // namespace

// The signal is shared by all input fields and is created on the first call.
Signal<bool>& InputField::TextInputWanted() {
    static Signal<bool> signal;
    return signal;
}

char32_t InputField::Validate(std::u32string_view current, size_t index, char32_t c) const {
    if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) return 0;  // controls and stray halves
    c = ValidateBuiltIn(characterValidation, current, index, c);
    // The custom validator sees the character as the built-in rule left it, and what it returns is
    // not checked again.
    if (c && validator) c = validator(current, index, c);
    return c;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    std::u32string value = utf8::Decode(text);
    // The public text field can be set without SetText, so the caret is pulled back inside the
    // text here.
    caret_ = std::min(caret_, value.size());
    Redraw();
}

void InputField::SetText(std::string_view value, bool notify) {
    std::u32string points = utf8::Decode(value);
    // Only the length limit applies here; the characters do not go through Validate. Cutting code
    // points rather than bytes keeps each UTF-8 sequence whole.
    if (characterLimit > 0 && points.size() > size_t(characterLimit)) points.resize(size_t(characterLimit));
    std::string encoded = utf8::Encode(points);
    caret_ = std::min(caret_, points.size());
    // An unchanged text is still redrawn, because the caret may have moved, but listeners are not
    // told.
    if (encoded == text) return Redraw();
    text = std::move(encoded);
    Redraw();
    if (notify) onValueChanged(text);
}

// Common end of typing and key handling. Moving only the caret arrives here with the same text,
// which redraws the mark without raising onValueChanged.
void InputField::Changed(std::u32string_view value) {
    std::string encoded = utf8::Encode(value);
    if (encoded == text) return Redraw();
    text = std::move(encoded);
    Redraw();
    onValueChanged(text);
}

void InputField::OnSelect(PointerEvent& event) {
    Selectable::OnSelect(event);
    // A field that is already being edited keeps its caret and does not ask for the keyboard
    // again.
    if (!IsInteractable() || editing_) return;
    editing_ = true;
    caret_ = utf8::Decode(text).size();
    TextInputWanted()(true);
    Redraw();
}

void InputField::OnDeselect(PointerEvent& event) {
    Selectable::OnDeselect(event);
    EndEdit();
}

void InputField::EndEdit() {
    if (!editing_) return;
    // Cleared before any signal goes out, so a listener that causes another EndEdit meets the
    // guard above and onEndEdit is raised once per edit.
    editing_ = false;
    composition_.clear();
    TextInputWanted()(false);
    Redraw();
    onEndEdit(text);
}

void InputField::OnTextInput(std::string_view typed) {
    if (!editing_) return;
    composition_.clear();  // committed text replaces what was being composed
    std::u32string value = utf8::Decode(text);
    for (char32_t c : utf8::Decode(typed)) {
        if (characterLimit > 0 && value.size() >= size_t(characterLimit)) break;
        // Each character is judged against the text with the earlier ones already in it: pasting
        // "1.2.3" into an empty Decimal field leaves "1.23". A refused character is skipped and
        // the rest go on.
        char32_t accepted = Validate(value, caret_, c);
        if (!accepted) continue;
        value.insert(value.begin() + std::ptrdiff_t(caret_), accepted);
        ++caret_;
    }
    Changed(value);
}

void InputField::OnComposition(std::string_view composing) {
    if (!editing_) return;
    // The composition stays apart from the text, so neither validation nor the character limit
    // touches it and onValueChanged is not raised.
    composition_ = std::string(composing);
    Redraw();
}

void InputField::OnKey(std::string_view key) {
    if (!editing_) return;
    std::u32string value = utf8::Decode(text);
    caret_ = std::min(caret_, value.size());
    // A key that has nothing to act on, such as Backspace at the start, matches no branch and ends
    // in a plain redraw.
    if (key == "Backspace" && caret_ > 0) {
        value.erase(--caret_, 1);
    } else if (key == "Delete" && caret_ < value.size()) {
        value.erase(caret_, 1);
    } else if (key == "Left" && caret_ > 0) {
        --caret_;
    } else if (key == "Right" && caret_ < value.size()) {
        ++caret_;
    } else if (key == "Home") {
        caret_ = 0;
    } else if (key == "End") {
        caret_ = value.size();
    } else if (key == "Enter") {
        // If the field is not the selected object, clearing the selection would not deselect it,
        // so the edit is ended directly.
        PointerSystem* pointers = PointerSystem::Of(world());
        if (pointers && pointers->selected() == &object()) {
            pointers->Select(nullptr);  // deselecting ends the edit
        } else {
            EndEdit();
        }
        return;
    }
    Changed(value);
}

std::string InputField::DisplayedText() const {
    if (composition_.empty()) return text;
    std::u32string value = utf8::Decode(text);
    size_t at = std::min(caret_, value.size());
    return utf8::Encode(value.substr(0, at)) + composition_ + utf8::Encode(value.substr(at));
}

void InputField::Redraw() {
    std::string shown = DisplayedText();
    Graphic* label = textComponent.get();
    if (label) SetLabelText(*label, shown);
    // The hint stays while the box is empty, also once it is being typed in:
    // it says what to type until the first letter goes in.
    Object* hint = placeholder.get();
    if (hint) hint->SetActive(shown.empty());
    Object* mark = caret.get();
    if (!mark) return;
    mark->SetActive(editing_);
    // Placing the mark needs the rectangles of both the mark and the label.
    if (!editing_ || !label || !mark->rect() || !label->rect()) return;
    // In an empty box the caret stands before the hint's first letter, so the
    // two never cross.
    if (Graphic* words = hint && shown.empty() ? hint->Get<Graphic>() : nullptr;
        words && words->rect() && measure) {
        glm::vec4 box = words->rect()->rect();
        float width = measure(*words, "");
        mark->transform().SetPosition(
            words->transform().TransformPoint({box.x + width, box.y + box.w / 2, 0}));
        return;
    }
    // The caret stands after the text before it and what is being composed.
    std::u32string value = utf8::Decode(text);
    std::string before = utf8::Encode(value.substr(0, std::min(caret_, value.size()))) + composition_;
    float width;
    if (measure) {
        width = measure(*label, before);
    } else {
        // Without a measuring function the caret takes its share of the label's preferred width:
        // with a width of 100 and 3 of 4 code points before it, it stands at 75. A negative width
        // means no opinion and counts as 0.
        auto* source = dynamic_cast<LayoutSource*>(label);
        size_t all = utf8::Decode(shown).size();
        float full = source ? std::max(0.0f, source->preferredWidth()) : 0;
        width = all ? full * float(utf8::Decode(before).size()) / float(all) : 0;
    }
    // The point is built in the label's own space, at half the height of its rectangle, and then
    // transformed for the mark, which need not share the label's parent.
    glm::vec4 box = label->rect()->rect();
    glm::vec3 at = label->transform().TransformPoint({box.x + width, box.y + box.w / 2, 0});
    mark->transform().SetPosition(at);
}

DEFINE_COMPONENT(InputField);

}  // namespace engine
