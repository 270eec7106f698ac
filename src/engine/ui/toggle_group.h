#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff, the toggle
// that is on cannot be turned off by tapping it, so one stays on.

#include "engine/scene/component.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Component {
    COMPONENT(ToggleGroup, Component)

public:
    bool allowSwitchOff = false;
    FIELDS(allowSwitchOff)

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off, telling them.
    void NotifyToggleOn(Toggle& toggle);
    // Whether a toggle may be turned off now.
    bool CanSwitchOff(const Toggle& toggle) const;
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
