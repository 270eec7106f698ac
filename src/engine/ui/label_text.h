#pragma once
// Widgets show words through a label graphic: any graphic with a `text`
// field (the text graphic has one). They read and write it through the field
// list, so they need nothing else of it.

#include "engine/ui/graphic.h"

#include <string>
#include <string_view>

namespace engine {

// Sets the label's text; a label without a `text` field is logged as an error.
void SetLabelText(Graphic& label, std::string_view text);
std::string LabelText(Graphic& label);

}  // namespace engine
