/*
 * Turns the sprite's rectangle into four world corners, shared by the bounds and the drawn quad.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

// Reads sprite unchecked, so callers test it first.
std::array<glm::vec3, 4> SpriteRenderer::Corners() const {
    // A 100 x 40 sprite with pivot (0.5, 0) spans x -50 to 50, y 0 to 40.
    glm::vec2 low = -sprite->pivot * sprite->size;
    glm::vec2 high = low + sprite->size;
    // Trading ends while the uv stays put mirrors the picture inside the same rectangle, not about
    // the pivot.
    if (flipX) std::swap(low.x, high.x);
    if (flipY) std::swap(low.y, high.y);
    const Transform& t = transform();
    return {t.TransformPoint({low.x, low.y, 0}), t.TransformPoint({low.x, high.y, 0}),
            t.TransformPoint({high.x, high.y, 0}), t.TransformPoint({high.x, low.y, 0})};
}

std::optional<WorldBox> SpriteRenderer::WorldBounds() const {
    if (!sprite) return std::nullopt;
    auto corners = Corners();
    WorldBox box = WorldBox::Around(corners[0]);
    for (const glm::vec3& c : corners) box.Add(c);
    return box;
}

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!sprite || color.a <= 0) return;
    auto quad = Corners();
    const glm::vec3 corners[4] = {quad[0], quad[1], quad[2], quad[3]};
    AddQuad(batcher, corners, sprite->uv, Premultiply(color.r, color.g, color.b, color.a),
            sprite->texture.get(), material.get());
}

DEFINE_COMPONENT(SpriteRenderer);

}  // namespace engine
