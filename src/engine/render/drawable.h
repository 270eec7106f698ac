#pragma once
// Something a camera draws in the world: a sprite, a mesh, particles. Cameras
// draw them by the material's render queue, then sorting layer, then sorting
// order, then tree order.

#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// An axis-aligned box in world space.
struct WorldBox {
    glm::vec3 min{0}, max{0};

    static WorldBox Around(glm::vec3 point) { return {point, point}; }
    void Add(glm::vec3 point);
    void Add(const WorldBox& other);
    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

class Drawable : public Component {
    COMPONENT(Drawable, Component)

public:
    int sortingLayerID = 0;  // see SortingLayer
    int sortingOrder = 0;
    std::shared_ptr<const Material> material;
    FIELDS(sortingLayerID, sortingOrder, material)

    // The material itself, to change for every drawable that shares it at once.
    Material* sharedMaterial() const { return const_cast<Material*>(material.get()); }

    virtual void Draw(Batcher& batcher) = 0;
    // The box it covers in the world, or none when it draws nothing of a known size.
    virtual std::optional<WorldBox> WorldBounds() const { return std::nullopt; }
    int renderQueue() const { return material ? material->renderQueue : 3000; }

    // Enabled drawables in active objects on the given layers, in drawing order.
    static std::vector<Drawable*> Collect(World& world, int layerMask);
};

// Adds a quad with corners in world space, counter-clockwise from the lower left.
void AddQuad(Batcher& batcher, const glm::vec3 (&corners)[4], const glm::vec4& uv, glm::u8vec4 color,
             Texture* texture, const Material* material);

}  // namespace engine
