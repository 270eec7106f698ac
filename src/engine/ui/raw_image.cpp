/*
 * Spans the local rectangle with a grid textured by uvRect; the mesh key hashes the bits of
 * uvRect, while SetTexture marks the vertices dirty itself.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/image_mesh.h"

#include <bit>
#include <functional>

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    SetVerticesDirty();
}

size_t RawImage::MeshKey() const {
    size_t key = 0;
    for (int i = 0; i < 4; ++i) key = key * 31 + std::bit_cast<uint32_t>(uvRect[i]);
    return key;
}

void RawImage::PopulateMesh(MeshBuilder& mesh) {
    // The lower half of a texture, uvRect (0, 0, 1, 0.5), gives v from 0.5 to 1.
    glm::vec4 r = LocalRect();
    // Textures keep their rows from the top, so v runs downwards.
    glm::vec4 uv{uvRect.x, 1 - (uvRect.y + uvRect.w), uvRect.x + uvRect.z, 1 - uvRect.y};
    AddGrid(mesh, {{r.x, r.x + r.z, 0, 1}}, {{r.y, r.y + r.w, 0, 1}}, uv, color);
}

DEFINE_COMPONENT(RawImage);

}  // namespace engine
