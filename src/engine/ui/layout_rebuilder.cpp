/*
 * Drives layout from the top of each tree of controllers down to its leaves. Each enabled
 * controller listens to the world's layout phase, but only the first active one on a root object
 * starts the rebuild. LayoutSizesOf gathers the sizes that controllers work with from the layout
 * sources on an object.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_element.h"

#include <algorithm>

namespace engine {

namespace {

bool HasController(const Object& object) {
    for (auto* c : object.GetAll<LayoutController>()) {
        if (c->isActiveAndEnabled()) return true;
    }
    return false;
}

void Rebuild(Object& object, bool force) {
    if (!object.activeInHierarchy() || !object.rect()) return;
    // Fitters size the object before groups place its children in it.
    auto controllers = object.GetAll<LayoutController>();
    for (bool sizing : {true, false}) {
        for (auto* c : controllers) {
            if (c->SizesItself() == sizing && c->isActiveAndEnabled()) c->ApplyLayout(force);
        }
    }
    // Children come last because their own layouts depend on the size this object has just given
    // them. Objects without controllers are walked through too.
    for (auto& child : object.children()) Rebuild(*child, force);
}

}  // namespace

LayoutSizes LayoutSizesOf(const Object& object, int axis) {
    struct Best {
        float value = 0;
        int priority = -1 << 30;
        // Negative values are dropped before priority counts, so a source without an opinion
        // cannot hide a lower one. Offers of 50 and 80 at priority 0 give 80; a further 30 at
        // priority 1 gives 30.
        void Offer(float v, int p) {
            if (v < 0) return;
            if (p > priority) {
                value = v;
                priority = p;
            } else if (p == priority) {
                value = std::max(value, v);
            }
        }
    } min, preferred, flexible;
    for (auto& c : object.components()) {
        auto* source = dynamic_cast<const LayoutSource*>(c.get());
        if (!source || !c->isActiveAndEnabled()) continue;
        int p = source->layoutPriority();
        min.Offer(axis == 0 ? source->minWidth() : source->minHeight(), p);
        preferred.Offer(axis == 0 ? source->preferredWidth() : source->preferredHeight(), p);
        flexible.Offer(axis == 0 ? source->flexibleWidth() : source->flexibleHeight(), p);
    }
    // Preferred is never below min, which lets layouts interpolate from one to the other.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool IgnoresLayout(const Object& object) {
    auto* element = object.Get<LayoutElement>();
    return element && element->isActiveAndEnabled() && element->ignoreLayout;
}

void LayoutController::OnEnable() {
    phase_ = world().layoutPhase.Connect([this] {
        // One controller on the root drives the whole tree.
        Object& root = LayoutRebuilder::LayoutRoot(object());
        if (&root != &object()) return;
        // Stops at the first active controller, so several on one object cause a single rebuild.
        for (auto* c : object().GetAll<LayoutController>()) {
            if (c->isActiveAndEnabled()) {
                if (c == this) Rebuild(root, false);
                return;
            }
        }
    });
}

void LayoutController::OnDisable() { phase_.Disconnect(); }

namespace LayoutRebuilder {

// Climbs only while the direct parent has an active controller; a parent without one ends the
// chain even if there are controllers further up.
Object& LayoutRoot(Object& object) {
    Object* root = &object;
    while (root->parent() && HasController(*root->parent())) root = root->parent();
    return *root;
}

void ForceRebuild(Object& object) { Rebuild(LayoutRoot(object), true); }

}  // namespace LayoutRebuilder

DEFINE_COMPONENT(LayoutController);

}  // namespace engine
