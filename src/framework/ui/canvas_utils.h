#pragma once
// Rectangle helpers for UI elements: where an element lies on the screen as
// fractions of the viewport, and stretching an element over its parent.

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

#include <glm/vec4.hpp>

namespace framework::ui::CanvasUtils {

// The element's rectangle in viewport space (0 to 1, from the lower left) as
// x, y, width, height. Without a canvas the element's nearest one is used; a
// canvas drawn by a camera maps through that camera, others through the screen.
glm::vec4 RectTransformToViewportSpace(engine::RectTransform& element, engine::Canvas* canvas = nullptr);

// Anchors 0 to 1 and no offsets, so the target fills its parent.
void FillRectTransform(engine::RectTransform& target);

}  // namespace framework::ui::CanvasUtils
