/*
 * Tracks the toggles that joined it, turns the others off when one goes on, and decides whether
 * one may go off. Its references can become empty, so Register and Unregister drop such entries
 * and toggles() skips them.
 */
#include "engine/ui/toggle_group.h"

#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_) {
        if (t) out.push_back(t.get());
    }
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // toggles() returns a copy, so a listener that joins or leaves the group during Switch does
    // not disturb this loop.
    for (Toggle* t : toggles()) {
        if (t == &toggle || !t->isOn) continue;
        t->Switch(false, true);  // another one is on now, so this may go off
    }
}

// With A on and B off, A has to stay on; if both are on, either may go off.
bool ToggleGroup::CanSwitchOff(const Toggle& toggle) const {
    if (allowSwitchOff) return true;
    for (Toggle* t : toggles()) {
        if (t != &toggle && t->isOn) return true;
    }
    return false;
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles()) {
        if (t->isOn) return t;
    }
    return nullptr;
}

DEFINE_COMPONENT(ToggleGroup);

}  // namespace engine
