#pragma once
// Draws a mesh made in code (a rope, a wobbling liquid, a rig's skin) in its
// object's space, with one texture and a tint.

#include "engine/render/drawable.h"
#include "engine/scene/color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

struct Mesh {
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv{0};
        Color color = Color::White();  // straight alpha
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles; an index past the vertices drops the mesh
};

class MeshRenderer : public Drawable {
    COMPONENT(MeshRenderer, Drawable)

public:
    Color color = Color::White();
    FIELDS(color)

    Mesh mesh;
    std::shared_ptr<Texture> texture;

    void Draw(Batcher& batcher) override;
    std::optional<WorldBox> WorldBounds() const override;

private:
    std::vector<DrawVertex> scratch_;
};

}  // namespace engine
