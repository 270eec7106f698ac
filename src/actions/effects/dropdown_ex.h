#pragma once
// A dropdown that tells a listener the position of the row tapped in its open
// list, and whose caption can be written directly.

#include "engine/ui/dropdown.h"

#include <functional>
#include <string_view>

namespace effects {

class DropdownEx : public engine::Dropdown {
    COMPONENT(DropdownEx, engine::Dropdown)

public:
    std::function<void(int)> onOptionSelecCB;

    // Shows `text` in the caption; the chosen option stays as it is.
    void SetCaptionText(std::string_view text);
    // A tap on `row`: its position among its parent's children (-1 when it has
    // no parent) goes to the listener, when there is one.
    void OnOptionSelected(engine::Object& row);

protected:
    void OnCreate() override;

private:
    engine::Connection rowsMade_;
};

// The tap on one row of a DropdownEx's open list.
class DropdownExRow : public engine::Component, public engine::PointerClickHandler {
    COMPONENT(DropdownExRow, engine::Component)

public:
    engine::Ref<DropdownEx> dropdown;
    void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace effects
