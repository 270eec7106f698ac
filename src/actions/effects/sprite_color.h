#pragma once
// The colour that the sprite blinks and fades change: a sprite renderer's,
// or on a UI object its graphic's (the kitchens draw their pictures as UI
// images).

#include "engine/scene/color.h"

#include <optional>

namespace engine {
class Object;
}

namespace effects {

// None when the object shows no sprite or graphic.
std::optional<engine::Color> SpriteColor(const engine::Object& object);
void SetSpriteColor(engine::Object& object, engine::Color color);
// Keeps the red, green and blue and sets the alpha.
void SetSpriteAlpha(engine::Object& object, float alpha);

}  // namespace effects
