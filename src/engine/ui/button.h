#pragma once
// A widget that raises onClick when it is tapped while interactable.

#include "engine/scene/signal.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
    COMPONENT(Button, Selectable)

public:
    Signal<> onClick;

    void OnPointerClick(PointerEvent& event) override;
    // Acts as a tap would, for code and tests.
    void Press();
};

}  // namespace engine
