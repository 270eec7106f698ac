/*
 * Flips a widget on and off, keeps its check graphic in step and clears each change with the
 * group. SetIsOn asks or tells the group first, then Switch stores the value, redraws and signals.
 * While enabled, the toggle is registered with the group that joined_ points to.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.get());
    ShowCheck();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (joined_) joined_->Unregister(*this);
    joined_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (joined_ && joined_ != newGroup) joined_->Unregister(*this);
    group.Reset(newGroup);
    // A disabled toggle only remembers its group; OnEnable calls this again and joins it.
    joined_ = isActiveAndEnabled() ? newGroup : nullptr;
    if (!joined_) return;
    joined_->Register(*this);
    if (isOn) joined_->NotifyToggleOn(*this);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) return;
    ToggleGroup* g = group.get();
    if (!on && g && !g->CanSwitchOff(*this)) return;
    if (on && g) g->NotifyToggleOn(*this);  // the others go off first
    Switch(on, notify);
}

// Asks no group, so the group itself can turn a toggle off through it.
void Toggle::Switch(bool on, bool notify) {
    isOn = on;
    ShowCheck();
    if (notify) onValueChanged(isOn);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowCheck() {
    if (Graphic* check = checkmark.get()) {
        Color c = check->color;
        check->SetColor(c.WithAlpha(isOn ? 1.0f : 0.0f));
    }
}

DEFINE_COMPONENT(Toggle);

}  // namespace engine
