#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(glm::vec2 screenPixels) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 ||
        screenPixels.y <= 0) {
        return 1;
    }
    // Blending the logarithms keeps a half-way match fair to both axes.
    float byWidth = std::log2(screenPixels.x / referenceResolution.x);
    float byHeight = std::log2(screenPixels.y / referenceResolution.y);
    float m = std::clamp(match, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * m);
}

DEFINE_COMPONENT(CanvasScaler);

}  // namespace engine
