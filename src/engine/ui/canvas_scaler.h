#pragma once
// Scales a root canvas so that the 1334 x 750 design fits the screen: the
// screen's width and height are compared with the design's, and `match`
// blends between fitting the width (0) and fitting the height (1).

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace engine {

class CanvasScaler : public Component {
    COMPONENT(CanvasScaler, Component)

public:
    glm::vec2 referenceResolution{1334, 750};
    float match = 1;
    FIELDS(referenceResolution, match)

    // Screen pixels per design unit for a screen of that size.
    float ScaleFor(glm::vec2 screenPixels) const;
    // The most that any scaler at work in `world` gives a screen of that size; 0 when none is.
    static float MostFor(const World& world, glm::vec2 screenPixels);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
