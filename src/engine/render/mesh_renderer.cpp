/*
 * Turns a mesh built in code into world-space vertices for the batcher, and reports the box they
 * fill. Both methods apply the same transform, but the box covers every vertex, even one that no
 * triangle names.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

std::optional<WorldBox> MeshRenderer::WorldBounds() const {
    if (mesh.vertices.empty()) return std::nullopt;
    const glm::mat4& toWorld = transform().localToWorld();
    auto at = [&](const Mesh::Vertex& v) { return glm::vec3(toWorld * glm::vec4(v.position, 1)); };
    WorldBox box = WorldBox::Around(at(mesh.vertices.front()));
    for (const Mesh::Vertex& v : mesh.vertices) box.Add(at(v));
    return box;
}

void MeshRenderer::Draw(Batcher& batcher) {
    if (mesh.indices.empty()) return;
    size_t count = mesh.vertices.size();
    if (mesh.indices.size() % 3 != 0 ||
        std::any_of(mesh.indices.begin(), mesh.indices.end(), [count](uint32_t i) { return i >= count; })) {
        log::Error("{}: the mesh's triangles name vertices it does not have; not drawn", object().Path());
        // With the indices gone, later frames stop at the first check, so the error is logged once
        // rather than every frame, until new indices are set.
        mesh.indices.clear();
        return;
    }
    const glm::mat4& toWorld = transform().localToWorld();
    scratch_.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Mesh::Vertex& v = mesh.vertices[i];
        // The tint multiplies straight colours; premultiplying comes after, on the product.
        Color c = v.color * color;
        scratch_[i] = {glm::vec3(toWorld * glm::vec4(v.position, 1)), v.uv, Premultiply(c.r, c.g, c.b, c.a)};
    }
    batcher.Add(scratch_, mesh.indices, texture.get(), material.get());
}

DEFINE_COMPONENT(MeshRenderer);

}  // namespace engine
