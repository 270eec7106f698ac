#pragma once
// Components that hear of changes to their object's place in the tree or to
// its rectangle's size implement these; the object tells each active one.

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

}  // namespace engine
