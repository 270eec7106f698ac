/*
 * Keeps the drift limits in variables shared by all widgets, which Exceeded reads afresh, so a
 * changed limit applies even to a drag under way.
 */
#include "framework/ui/pointer_gestures.h"

#include "engine/input/input_events.h"
#include "engine/ui/button.h"

#include <cmath>

namespace framework::ui {

namespace {
// On a 1920 x 1080 screen the limits come to 20 pixels across and 15 down.
float limitDragX = 1.0f / 96.0f;
float limitDragY = 1.0f / 72.0f;
}  // namespace

namespace UIEventListenerMgr {
float LimitDragLenghtX() { return limitDragX; }
float LimitDragLenghtY() { return limitDragY; }
void SetLimitDragLenghtX(float fraction) { limitDragX = fraction; }
void SetLimitDragLenghtY(float fraction) { limitDragY = fraction; }

float ScreenWidth() {
    int width = engine::Input().screenSize.x;
    return width > 0 ? float(width) : 1920.0f;
}
float ScreenHeight() {
    int height = engine::Input().screenSize.y;
    return height > 0 ? float(height) : 1080.0f;
}
}  // namespace UIEventListenerMgr

bool TapTolerance::Exceeded(glm::vec2 pointer) const {
    glm::vec2 moved = glm::abs(pointer - begin);
    // Either axis alone is enough, and a drift of exactly the limit still counts as a tap.
    return moved.x / screen.x > UIEventListenerMgr::LimitDragLenghtX() ||
           moved.y / screen.y > UIEventListenerMgr::LimitDragLenghtY();
}

void SetBtnPressColor(engine::Object& object, float grey) {
    auto* button = object.Get<engine::Button>();
    // The pressed colour is changed only for buttons that use the tint transition.
    if (!button || button->transition != engine::Transition::ColorTint) return;
    button->colors.pressed = engine::Color{grey, grey, grey, 1};
}

}  // namespace framework::ui
