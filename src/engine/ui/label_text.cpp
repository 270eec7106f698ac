/*
 * Reads and writes the words of a label without knowing its class, by looking up the field named
 * "text" in its field list. Both directions pass through JSON, using the field's own load and save
 * operations.
 */
#include "engine/ui/label_text.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The label's `text` field and where it lives, or nothing.
std::pair<const FieldInfo*, void*> TextField(Graphic& label) {
    std::pair<const FieldInfo*, void*> found{nullptr, nullptr};
    label.GetClass().ForEachField(label, [&](const FieldInfo& field, void* address) {
        if (field.name == "text") found = {&field, address};
    });
    if (!found.first)
        log::Error("{}: the label {} has no text", label.object().Path(), label.GetClass().name);
    return found;
}

}  // namespace

void SetLabelText(Graphic& label, std::string_view text) {
    auto [field, address] = TextField(label);
    if (!field) return;
    NoReferences context;
    field->ops->load(address, Json(std::string(text)), context);
    // Loading writes straight to the field's memory, so the graphic has to be told that its mesh
    // is out of date.
    label.SetVerticesDirty();
}

std::string LabelText(Graphic& label) {
    auto [field, address] = TextField(label);
    if (!field) return {};
    Json value = field->ops->save(address);
    // A field that does not save as a string reads as an empty text.
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace engine
