#pragma once
// Layout runs top down over a tree of layout controllers (size fitters and
// layout groups): each sizes its own rectangle or places its children, then
// the children do the same. A tree is rebuilt in the world's layout phase
// when what it would produce differs from what it produced last, so children
// that are animated while the layout stays the same are left alone;
// ForceRebuild places everything at once.

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace engine {

// Min, preferred and flexible size of an object along one axis (0 width, 1 height).
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};
// What the object's layout sources say, the highest priority winning, the
// largest value among equals.
LayoutSizes LayoutSizesOf(const Object& object, int axis);
// Whether a parent's layout leaves this object out.
bool IgnoresLayout(const Object& object);

// A component that sizes or places rectangles.
class LayoutController : public Component {
    COMPONENT(LayoutController, Component)

public:
    // Applies the layout; without `force`, only when the result has changed
    // since the last time.
    virtual void ApplyLayout(bool force) = 0;
    // Controllers that size their own rectangle run before those that place children.
    virtual bool SizesItself() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Connection phase_;
};

namespace LayoutRebuilder {
// Lays out the tree of controllers that `object` belongs to, now.
void ForceRebuild(Object& object);
// The top of the chain of objects with controllers that holds `object`.
Object& LayoutRoot(Object& object);
}  // namespace LayoutRebuilder

}  // namespace engine
