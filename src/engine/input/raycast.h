#pragma once
// What lies under a screen point, topmost first: first the UI graphics of
// every canvas (higher sorting order first, later siblings over earlier ones),
// then the 2D colliders of the world (later in the tree over earlier). A
// graphic counts when it is a raycast target, its rectangle holds the point
// (alpha plays no part), its groups block raycasts and no clipping area above
// it leaves the point out. Among colliders, a higher sorting layer and then a
// higher sorting order lie on top where their objects declare one.

#include "engine/input/pointer_event.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Canvas;
class Collider2D;
class Graphic;
class World;

// A component that limits where the graphics below it can be hit, such as a
// mask: a point it refuses reaches none of them.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool AllowsHit(glm::vec2 worldPoint) const = 0;
};

// A component that places the hits on its object's colliders among the other
// colliders' hits.
class ColliderHitOrder {
public:
    virtual ~ColliderHitOrder() = default;
    virtual int hitSortingLayer() const = 0;
    virtual int hitSortingOrder() const = 0;
};

// A component that may refuse hits on colliders anywhere in its world (a
// camera's input switch, say). Each one is asked, enabled or not, while it exists.
class ColliderHitGate {
public:
    ColliderHitGate();
    virtual ~ColliderHitGate();
    ColliderHitGate(const ColliderHitGate&) = delete;
    ColliderHitGate& operator=(const ColliderHitGate&) = delete;
    virtual bool PassesHit(const Collider2D& collider) const = 0;
};

// What can be hit in a world as it stands, gathered once: everything about a
// graphic or a collider that does not depend on the point. Asking it about
// many points while the world stays the same (a search over the screen)
// spares walking every canvas and collider again for each point. It holds
// plain pointers, so it must not outlive a change to the scene.
class HitTest {
public:
    explicit HitTest(World& world);

    std::vector<RaycastHit> All(glm::vec2 screenPixel) const;
    // The topmost hit, or an empty one; it stops at the first.
    RaycastHit Top(glm::vec2 screenPixel) const;

private:
    struct Target {
        Graphic* graphic;
        size_t canvas;  // into canvases_
    };
    struct Solid {
        Collider2D* collider;
        int sortingLayer, sortingOrder;
    };
    // Calls `found` with each hit, topmost first, until it answers false.
    template <class Found>
    void ForEachHit(glm::vec2 screenPixel, Found found) const;

    std::vector<Canvas*> canvases_;
    std::vector<Target> graphics_;  // topmost first
    std::vector<Solid> colliders_;  // topmost first
};

std::vector<RaycastHit> RaycastAll(World& world, glm::vec2 screenPixel);
// The topmost hit, or an empty one.
RaycastHit RaycastTop(World& world, glm::vec2 screenPixel);

// Screen pixels to the local space of an object's transform, through the
// canvas above it (or the world plane for objects outside canvases).
glm::vec2 ScreenToLocal(const Object& object, glm::vec2 screenPixel);

}  // namespace engine
