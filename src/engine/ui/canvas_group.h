#pragma once
// Settings shared by a subtree of the UI: its opacity, whether it takes
// input, and whether it blocks hits. Nested groups multiply their alpha and
// combine their flags unless a group ignores its parents.

#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
    COMPONENT(CanvasGroup, Component)

public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups)

    // The combined values for an object, walking up its groups.
    static float AlphaOf(const Object& object);
    static bool InteractableOf(const Object& object);
    static bool BlocksRaycastsOf(const Object& object);

protected:
    // The group's object and those below it hear when it comes, goes, or
    // changes a value (looked at after each frame's updates).
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    void LateUpdate() override;

private:
    void Changed();
    struct Values {
        float alpha;
        bool interactable, blocksRaycasts, ignoreParentGroups;
        bool operator==(const Values&) const = default;
    };
    Values Now() const { return {alpha, interactable, blocksRaycasts, ignoreParentGroups}; }
    Values told_{};
};

}  // namespace engine
