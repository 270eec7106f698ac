#pragma once
// The base of widgets a player presses: it tracks whether the widget is
// normal, highlighted (a mouse over it), pressed, selected or disabled, and
// shows that state by tinting a target graphic or by scaling the widget,
// fading over a short real-time duration so it also works during a pause.

#include "engine/input/pointer_event.h"
#include "engine/scene/color.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace engine {

NAMED_ENUM(SelectionState, int, Normal, Highlighted, Pressed, Selected, Disabled)
NAMED_ENUM(Transition, int, None, ColorTint, Scale)

// The tint of each state; the graphic shows the state's colour times the multiplier.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    STRUCT_FIELDS(ColorBlock, normal, highlighted, pressed, selected, disabled, colorMultiplier, fadeDuration)

    Color Of(SelectionState state) const;
};

// Their field operations are compiled once, in selectable.cpp, for every button and toggle.
extern template const FieldOps& OpsFor<Transition>();
extern template const FieldOps& OpsFor<ColorBlock>();

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler {
    COMPONENT(Selectable, Component)

public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    float pressedScale = 0.92f;  // for the Scale transition
    Ref<Graphic> targetGraphic;  // the graphic on this object when unset
    FIELDS(interactable, transition, colors, pressedScale, targetGraphic)

    // Whether presses do anything: the widget's own flag and its canvas groups.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    SelectionState state() const { return state_; }
    bool pressed() const { return pressed_; }
    bool selected() const { return selected_; }

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect(PointerEvent& event) override;
    void OnDeselect(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Recomputes the state and starts the transition to it.
    void Refresh(bool instant = false);

private:
    Graphic* Target() const;
    void Show(bool instant);
    void Apply();

    SelectionState state_ = SelectionState::Normal;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
    // The transition in progress: from a colour and scale towards the state's.
    Color fromColor_, toColor_;
    float fromScale_ = 1, toScale_ = 1;
    float fade_ = 1;  // 0 to 1
    glm::vec3 restScale_{1};
};

}  // namespace engine
