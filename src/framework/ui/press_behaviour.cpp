/*
 * Turns pointer events into a held-press signal: while the pointer is down, each update tests the
 * time and pressure conditions together and calls the callback only when their combined result
 * changes.
 */
#include "framework/ui/press_behaviour.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/ui/widget_parts.h"

namespace framework::ui {

PressBehaviour& PressBehaviour::Get(engine::Object& object) { return GetOrAdd<PressBehaviour>(object); }

void PressBehaviour::Remove(engine::Object& object) { RemoveIfPresent<PressBehaviour>(object); }

double PressBehaviour::Now() const { return world().clock().realTime; }

void PressBehaviour::Init(Callback callback, float pressTime, float pressPower) {
    _callBack = std::move(callback);
    _pressTimeCondition.Init(pressTime);
    _pressPowerCondition.Init(pressPower);
}

void PressBehaviour::OnPointerDown(engine::PointerEvent&) {
    _isInPress = true;
    // A second press during a running one keeps the first start time.
    if (!_pressTimeCondition.CheckIsStartPress()) _pressTimeCondition.StartPress(Now());
}

void PressBehaviour::OnPointerUp(engine::PointerEvent&) {
    _isInPress = false;
    _pressTimeCondition.ResetPress();
    // Only a press that was reported ready is reported as ended, so a short tap calls nothing.
    if (_isPressConditionReady) {
        _isPressConditionReady = false;
        if (_callBack) _callBack(object(), false);
    }
}

void PressBehaviour::Update() {
    if (!_isInPress) return;
    bool ready = _pressTimeCondition.CheckIsConditionReady(Now()) &&
                 _pressPowerCondition.CheckIsConditionReady(Pressure());
    // If pressure drops during a hold, false is reported here, and the release then stays silent.
    if (ready == _isPressConditionReady) return;
    _isPressConditionReady = ready;
    if (_callBack) _callBack(object(), ready);
}

DEFINE_COMPONENT(PressBehaviour);

}  // namespace framework::ui
