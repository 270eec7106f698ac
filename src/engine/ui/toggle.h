#pragma once
// A widget that is on or off. A tap flips it; in a group, turning one toggle
// on turns the others off. The check graphic is shown only while on.

#include "engine/scene/signal.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle_group.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
    COMPONENT(Toggle, Selectable)

public:
    bool isOn = false;
    Ref<Graphic> checkmark;
    Ref<ToggleGroup> group;
    FIELDS(isOn, checkmark, group)

    Signal<bool> onValueChanged;

    // Sets the value; `notify` raises onValueChanged when it changes.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Switch(bool on, bool notify);
    void ShowCheck();
    ToggleGroup* joined_ = nullptr;  // the group this toggle is registered with
};

}  // namespace engine
