/*
 * Taps and code pass the same gate before onClick: active, enabled and interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEvent&) { Press(); }

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick();
}

DEFINE_COMPONENT(Button);

}  // namespace engine
