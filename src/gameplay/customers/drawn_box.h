#pragma once
// Where the counter's pictures lie on the screen, in pixels: the box round
// what an object shows, a customer's face, and the cake and prop buttons
// drawn over the row's right end. Tips keep these in sight, and the row
// fades what covers a walker's face.

#include "framework/ui/ui_overlay.h"

#include <optional>
#include <vector>

namespace engine {
class Canvas;
class Object;
}  // namespace engine

namespace gameplay {

class CustomerBase;
class InUsePropUI;

// Widens `box` by the rectangle of `object` as the screen shows it.
void AddRect(const engine::Object& object, const engine::Canvas& canvas,
             std::optional<framework::ui::PixelBox>& box);
// Widens `box` by every picture shown under `object`.
void AddDrawn(const engine::Object& object, const engine::Canvas& canvas,
              std::optional<framework::ui::PixelBox>& box);

// The head's slot of the customer's or visitor's walking body; null without one.
const engine::Object* FaceOf(const CustomerBase& customer);

// The boosters taken into the level and the cake button.
std::vector<engine::Object*> PropButtons(const InUsePropUI& bar);

}  // namespace gameplay
