#include "engine/ui/canvas_group.h"

#include "engine/scene/hierarchy_events.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Walks the groups from `object` up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const Object& object, Visit visit) {
    for (const Object* o = &object; o; o = o->parent()) {
        // Runs up from every graphic a hit test or a drawing meets: few objects hold a group.
        if (!o->Get<CanvasGroup>()) continue;
        for (CanvasGroup* group : o->GetAll<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

void CanvasGroup::LateUpdate() {
    if (Now() != told_) Changed();
}

void CanvasGroup::Changed() {
    told_ = Now();
    TellHandlersBelow<UIChangeHandler>(object(), [](UIChangeHandler& h) { h.OnCanvasGroupChanged(); });
}

float CanvasGroup::AlphaOf(const Object& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableOf(const Object& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsOf(const Object& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.blocksRaycasts; });
    return result;
}

DEFINE_COMPONENT(CanvasGroup);

}  // namespace engine
