// Stand-in for the drawing side's canvas group, linked only while the engine lacks it.

#include "engine/ui/canvas_group.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Hands `f` the enabled groups from the object itself up to the root, nearest first. A group with
// ignoreParentGroups set still counts before the walk ends. A disabled group is skipped whole, so
// its ignoreParentGroups stops nothing.
template <class F>
void Walk(const Object& object, F&& f) {
    for (const Object* o = &object; o; o = o->parent()) {
        auto* group = o->Get<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        f(*group);
        if (group->ignoreParentGroups) return;
    }
}

}  // namespace

// Alphas multiply up the tree: 0.5 on the object under 0.5 on its parent gives 0.25, and no group
// at all gives 1.
float CanvasGroup::AlphaOf(const Object& object) {
    float alpha = 1;
    Walk(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableOf(const Object& object) {
    bool result = true;
    Walk(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsOf(const Object& object) {
    bool result = true;
    Walk(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

}  // namespace engine
