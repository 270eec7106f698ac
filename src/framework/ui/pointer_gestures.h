#pragma once
// The gesture limits that every tap-aware widget shares, and the two small
// pieces of tap logic they all repeat: whether a drag has left the tap
// tolerance, and the pressed tint of a button on the same object.

#include "engine/input/pointer_event.h"
#include "engine/scene/object.h"

#include <glm/vec2.hpp>

namespace framework::ui {

namespace UIEventListenerMgr {
// The longest press that still counts as a tap, and the shortest long press.
inline constexpr float LimitClickTime = 1.0f;
// How far a tap may drift, as fractions of the screen's width and height.
float LimitDragLenghtX();
float LimitDragLenghtY();
void SetLimitDragLenghtX(float fraction);
void SetLimitDragLenghtY(float fraction);
// The screen size in pixels, read afresh; 1920 x 1080 while the platform reports none.
float ScreenWidth();
float ScreenHeight();
}  // namespace UIEventListenerMgr

// Tells a tap from a drag: the screen size is taken when the widget is made.
// The drift is measured from where the finger went down, as a drag only
// begins once the finger has already moved a little.
struct TapTolerance {
    glm::vec2 screen{UIEventListenerMgr::ScreenWidth(), UIEventListenerMgr::ScreenHeight()};
    glm::vec2 begin{0};

    bool Exceeded(glm::vec2 pointer) const;
};

// Sets the pressed colour of a colour-tinted button on the object to a grey
// level (1 is no tint); the other colours stay. Objects without one are left.
void SetBtnPressColor(engine::Object& object, float grey);

// The pressed tint that tap-aware widgets give their buttons.
inline constexpr float kPressedGrey = 0.78f;

}  // namespace framework::ui
