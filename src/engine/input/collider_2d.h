#pragma once
// Simple 2D shapes on world objects, for hit tests and for triggers. A
// collider lies in its object's local plane, so it moves, turns and scales
// with the object. Shapes are tested exactly in local space; two colliders
// are tested against each other in world space.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class World;

class Collider2D : public Component {
    COMPONENT(Collider2D, Component)

public:
    glm::vec2 offset{0};     // centre of the shape in local space
    bool isTrigger = false;  // reports overlaps instead of taking pointer hits
    FIELDS(offset, isTrigger)

    virtual bool OverlapPoint(glm::vec2 worldPoint) const = 0;
    // Distance along a world ray (direction need not be unit length) to the
    // first point of the shape, or nothing within maxDistance. A ray starting
    // inside hits at 0.
    std::optional<float> Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance) const;
    bool Overlaps(const Collider2D& other) const;
    // The lower-left and upper-right corners of the upright box around the shape in the world.
    std::pair<glm::vec2, glm::vec2> WorldBounds() const;

    // Screen pixels to the world plane of colliders that are not under a
    // canvas. The drawing side installs its camera here; until then the screen
    // centre is the origin, one pixel one unit, y up.
    static std::function<glm::vec2(glm::vec2 screenPixel)> screenToWorld;
    // The world point under a screen pixel for this collider.
    glm::vec2 ScreenToWorld(glm::vec2 screenPixel) const;

protected:
    glm::vec2 ToLocal(glm::vec2 worldPoint) const;
    // The distance parameter of a ray in local space (t scales the direction).
    virtual std::optional<float> RaycastLocal(glm::vec2 origin, glm::vec2 direction) const = 0;

    // The shape in world space, for collider against collider.
    struct WorldShape {
        bool circle = false;
        glm::vec2 centre{0};
        float radius = 0;
        std::array<glm::vec2, 4> corners{};  // a box, counter-clockwise in local space
    };
    virtual WorldShape Shape() const = 0;
};

class BoxCollider2D : public Collider2D {
    COMPONENT(BoxCollider2D, Collider2D)

public:
    glm::vec2 size{100};
    FIELDS(size)

    bool OverlapPoint(glm::vec2 worldPoint) const override;

protected:
    std::optional<float> RaycastLocal(glm::vec2 origin, glm::vec2 direction) const override;
    WorldShape Shape() const override;
};

class CircleCollider2D : public Collider2D {
    COMPONENT(CircleCollider2D, Collider2D)

public:
    float radius = 50;
    FIELDS(radius)

    bool OverlapPoint(glm::vec2 worldPoint) const override;

protected:
    std::optional<float> RaycastLocal(glm::vec2 origin, glm::vec2 direction) const override;
    WorldShape Shape() const override;
};

// The enabled colliders on active objects of every scene, in tree order.
std::vector<Collider2D*> ActiveColliders(World& world);

}  // namespace engine
