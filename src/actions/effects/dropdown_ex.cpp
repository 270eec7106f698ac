/*
 * Puts a tap component on each row the base dropdown creates and points it back here, so a tap
 * travels from the row through OnOptionSelected to the listener.
 */
#include "actions/effects/dropdown_ex.h"

#include "engine/scene/object.h"
#include "engine/ui/label_text.h"

namespace effects {

void DropdownEx::OnCreate() {
    Dropdown::OnCreate();
    rowsMade_ = itemCreated.Connect([this](engine::Object& row, int) {
        auto* tap = row.Get<DropdownExRow>();
        // A row that already has the component is only pointed here again, so one tap reports
        // once.
        if (!tap) tap = &row.Add<DropdownExRow>();
        tap->dropdown.Reset(this);
    });
}

void DropdownEx::SetCaptionText(std::string_view text) {
    if (engine::Graphic* caption = captionText.get()) engine::SetLabelText(*caption, text);
}

void DropdownEx::OnOptionSelected(engine::Object& row) {
    // Calling an empty std::function would throw.
    if (!onOptionSelecCB) return;
    onOptionSelecCB(row.parent() ? row.siblingIndex() : -1);
}

void DropdownExRow::OnPointerClick(engine::PointerEvent&) {
    if (dropdown) dropdown->OnOptionSelected(object());
}

DEFINE_COMPONENT(DropdownEx);
DEFINE_COMPONENT(DropdownExRow);

}  // namespace effects
