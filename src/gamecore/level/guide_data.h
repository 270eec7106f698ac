#pragma once
// One tutorial step as the guide overlay shows it: what to spotlight, which
// touch ends the step, the tip board and what happens afterwards.

#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace gamecore {

// The touch that ends a step; None lets any touch anywhere end it.
NAMED_ENUM(GuideEventType, int, None = 0, Tap = 1, DoubleTap = 2, Up = 3, Click = 4, Submit = 5)

enum class TipsPlace { AtTipsPos, AboveTarget, BelowTarget, RightOfTarget };

struct GuideData {
    int id = 0;  // level number x 1000 + step, or one of the fixed menu ids; names the done flag
    engine::Ref<engine::Object> target;
    // What the spotlight holds whole, corners and all, where the target's
    // box leaves out what the player should see; unset, the spotlight is as
    // wide as the target.
    engine::Ref<engine::Object> lit;
    // A second spotlight, round what the step's touch leads to (the customer
    // a dish goes to); it is only shown, and takes no touch.
    engine::Ref<engine::Object> alsoLit;
    GuideEventType eventType = GuideEventType::None;
    std::string tips;  // empty hides the tip board
    glm::vec3 tipsPos{0};
    // The board stands at `tipsPos`, or just above, below or right of the
    // target, wherever the target lies when the step shows (a pop-up may still be
    // moving in when it asks for the step); `tipsPos` then moves it from there.
    TipsPlace tipsPlace = TipsPlace::AtTipsPos;
    bool isPointToLeft = true;
    bool isNeedHandAnim = false;
    glm::vec3 handAnimPos{0};
    std::function<void()> callBack;
    bool isAutoSaveData = true;  // mark the step done when it ends
    bool isForceGuide = false;   // only the exact touch on the target ends it
    bool isExecuteImmediately = false;
};

}  // namespace gamecore
