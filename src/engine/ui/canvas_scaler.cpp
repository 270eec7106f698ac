#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The scalers at work, so a frame need not search the world for them.
std::vector<const CanvasScaler*>& Working() {
    static std::vector<const CanvasScaler*> working;
    return working;
}

}  // namespace

void CanvasScaler::OnEnable() { Working().push_back(this); }

void CanvasScaler::OnDisable() { std::erase(Working(), this); }

float CanvasScaler::MostFor(const World& world, glm::vec2 screenPixels) {
    float most = 0;
    for (const CanvasScaler* scaler : Working()) {
        if (&scaler->world() == &world) most = std::max(most, scaler->ScaleFor(screenPixels));
    }
    return most;
}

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
