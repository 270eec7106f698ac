#pragma once
// Components that hear of changes to their object's place in the tree, to
// its rectangle's size or to the UI around it implement these; the object
// tells each active one.

#include "engine/scene/object.h"

#include <vector>

namespace engine {

class HierarchyHandler {
public:
    virtual ~HierarchyHandler() = default;
    // The object is about to move to another parent, and has moved.
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    // A child joined or left the object.
    virtual void OnTransformChildrenChanged() {}
};

class RectChangeHandler {
public:
    virtual ~RectChangeHandler() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

class UIChangeHandler {
public:
    virtual ~UIChangeHandler() = default;
    // A canvas group on the object or above it changed a value, or came or went.
    virtual void OnCanvasGroupChanged() {}
    // A canvas on the object or above it was switched on or off, or the object
    // moved to another parent, and so perhaps under other canvases.
    virtual void OnCanvasHierarchyChanged() {}
    // An animation has just set the values it animates on the object.
    virtual void OnDidApplyAnimationProperties() {}
};

// Calls f on every active component of `object` that implements H; a handler
// may add or destroy components meanwhile.
template <class H, class F>
void TellHandlers(const Object& object, F&& f) {
    std::vector<Ref<Component>> found;
    for (auto& c : object.components()) {
        if (dynamic_cast<H*>(c.get())) found.emplace_back(c.get());
    }
    for (auto& ref : found) {
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) f(*dynamic_cast<H*>(c));
    }
}

// The same for `object` and every object below it.
template <class H, class F>
void TellHandlersBelow(const Object& object, F&& f) {
    std::vector<Ref<Component>> found;
    std::vector<const Object*> pending{&object};
    while (!pending.empty()) {
        const Object* next = pending.back();
        pending.pop_back();
        for (auto& c : next->components()) {
            if (dynamic_cast<H*>(c.get())) found.emplace_back(c.get());
        }
        for (auto& child : next->children()) pending.push_back(child.get());
    }
    for (auto& ref : found) {
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) f(*dynamic_cast<H*>(c));
    }
}

}  // namespace engine
