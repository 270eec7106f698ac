#pragma once
// Draws one picture in the world at its object's placement, its pivot on the
// object's position, tinted and optionally mirrored.

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/scene/color.h"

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
};

}  // namespace engine
