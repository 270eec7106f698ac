#include "engine/render/sprite_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!sprite || color.a <= 0) return;
    glm::vec2 low = -sprite->pivot * sprite->size;
    glm::vec2 high = low + sprite->size;
    if (flipX) std::swap(low.x, high.x);
    if (flipY) std::swap(low.y, high.y);
    const Transform& t = transform();
    const glm::vec3 corners[4] = {t.TransformPoint({low.x, low.y, 0}), t.TransformPoint({low.x, high.y, 0}),
                                  t.TransformPoint({high.x, high.y, 0}),
                                  t.TransformPoint({high.x, low.y, 0})};
    AddQuad(batcher, corners, sprite->uv, Premultiply(color.r, color.g, color.b, color.a),
            sprite->texture.get(), material.get());
}

}  // namespace engine
