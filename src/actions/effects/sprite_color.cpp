/*
 * Reads and writes the colour of whatever draws an object, trying the sprite renderer first and
 * the graphic second, so on an object with both only the sprite is touched.
 */
#include "actions/effects/sprite_color.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"

namespace effects {

std::optional<engine::Color> SpriteColor(const engine::Object& object) {
    if (auto* sprite = object.Get<engine::SpriteRenderer>()) return sprite->color;
    if (auto* graphic = object.Get<engine::Graphic>()) return graphic->color;
    return std::nullopt;
}

void SetSpriteColor(engine::Object& object, engine::Color color) {
    if (auto* sprite = object.Get<engine::SpriteRenderer>()) {
        sprite->color = color;
    } else if (auto* graphic = object.Get<engine::Graphic>()) {
        graphic->SetColor(color);
    }
}

void SetSpriteAlpha(engine::Object& object, float alpha) {
    // An object with neither component is left alone, as there is no red, green and blue to keep.
    if (auto color = SpriteColor(object)) {
        color->a = alpha;
        SetSpriteColor(object, *color);
    }
}

}  // namespace effects
