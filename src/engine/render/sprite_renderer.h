#pragma once
// Draws one picture in the world at its object's placement, its pivot on the
// object's position, tinted and optionally mirrored.

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/color.h"

#include <array>

namespace engine {

class SpriteRenderer : public Drawable {
    COMPONENT(SpriteRenderer, Drawable)

public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    FIELDS(sprite, color, flipX, flipY)

    void Draw(Batcher& batcher) override;
    std::optional<WorldBox> WorldBounds() const override;

private:
    // The picture's corners in the world, counter-clockwise from the lower left.
    std::array<glm::vec3, 4> Corners() const;
};

}  // namespace engine
