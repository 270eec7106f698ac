#pragma once
// What text binders write to: the first label graphic (a graphic with a text
// field) on the binder's object or its active children, its colour and font.

#include "framework/plugins/binding_info.h"
#include "framework/plugins/reflection.h"

#include "engine/ui/graphic.h"

#include <string>

namespace framework::plugins {

class LabelWriter {
public:
    // Finds the label; logs "Text Not Found" when there is none.
    void Find(engine::Object& own);
    // Finds the label and points the three bindings of a text binder at it.
    // With `onlyNamed`, colour and font are bound only when they name a member.
    void Bind(engine::Object& own, BindingInfo& label, BindingInfo& color, BindingInfo& font,
              const std::string& format, const bool& debugMode, bool onlyNamed);
    engine::Graphic* label() const { return label_.get(); }

    // The value's text, through `format` when it is not empty; none shows empty text.
    void ShowText(const Value& value, const std::string& format, bool debugMode);
    // A colour value colours the label; anything else is ignored.
    void ShowColor(const Value& value);
    // A value of the label's font type becomes its font; anything else
    // restores the font it had when found.
    void ShowFont(const Value& value);

private:
    engine::Ref<engine::Graphic> label_;
    Value rawFont_;
};

// A composite format with one argument: "{0}" stands for the value, with an
// optional width ("{0,5}", "{0,-5}") and format ("{0:F2}", "{0:D3}", "{0:P0}");
// "{{" and "}}" are braces.
std::string FormatWithValue(std::string_view format, const Value& value);

}  // namespace framework::plugins
