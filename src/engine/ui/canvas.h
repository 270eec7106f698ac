#pragma once
// A canvas draws the graphics below it, in tree order, over or under other
// canvases by sorting order. A root canvas covers the screen; its scaler maps
// the screen to the 1334 x 750 design layout, matching height or width.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Canvas : public Component {
    COMPONENT(Canvas, Component)

public:
    int sortingOrder = 0;
    bool overrideSorting = false;  // a nested canvas with its own order
    FIELDS(sortingOrder, overrideSorting)

    // Screen pixels (origin top left) to this canvas's world space (design units, y up), and back.
    glm::vec2 ScreenToWorld(glm::vec2 screenPixel) const;
    glm::vec2 WorldToScreen(glm::vec2 worldPoint) const;
    // The order in which canvases draw and are hit: lowest sorting order first.
    static std::vector<Canvas*> SortedCanvases(World& world);
};

}  // namespace engine
