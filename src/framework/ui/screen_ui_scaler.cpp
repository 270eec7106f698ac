/*
 * Relates the screen's aspect to that of the reference layout for screens squarer than 1.6, and
 * keeps the result in one ratio shared by all scalers.
 */
#include "framework/ui/screen_ui_scaler.h"

#include "engine/input/input_events.h"

#include <algorithm>

namespace framework::ui {

namespace {
float ratio = 0;

// Width over height of the screen; 0 while the platform reports no height.
float Aspect() {
    glm::ivec2 screen = engine::Input().screenSize;
    return screen.y > 0 ? float(screen.x) / float(screen.y) : 0.0f;
}
}  // namespace

float ZuvScreenUIScaler::widthRatio() { return ratio; }
void ZuvScreenUIScaler::SetWidthRatio(float value) { ratio = value; }

bool ZuvScreenUIScaler::NeedScale() {
    glm::ivec2 screen = engine::Input().screenSize;
    int shorter = std::min(screen.x, screen.y);
    if (shorter <= 0) return false;
    // Longer over shorter side, so turning the device changes nothing; a false result leaves the
    // ratio as it was.
    float sides = float(std::max(screen.x, screen.y)) / float(shorter);
    if (sides >= 1.6f) return false;
    ratio = sides * _referenceHeight / _referenceWidth;
    return true;
}

// Gives 0 at an aspect of 1.775 and about 1 at 4:3, as (1.775 - 1.3333) / 0.4416666; wider screens
// give negative values.
float ZuvScreenUIScaler::getRatioPercent() { return (1.775f - Aspect()) / 0.4416666f; }

void ZuvScreenUIScaler::OnCreate() {
    float aspect = Aspect();
    if (aspect > 0 && aspect < 1.6f) ratio = aspect * _referenceHeight / _referenceWidth;
}

DEFINE_COMPONENT(ZuvScreenUIScaler);

}  // namespace framework::ui
