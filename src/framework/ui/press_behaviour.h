#pragma once
// Long-press detection: the owner is told when a press on the object has
// lasted long enough with enough pressure, and again when it ends. Pressure
// counts only where the device reports it; elsewhere a press counts as full.

#include "engine/input/pointer_event.h"
#include "framework/core/zuv_behaviour.h"

#include <functional>

namespace framework::ui {

// How long the press has to last, in real seconds.
class PressTimeCondition {
public:
    void Init(float needPressTime) {
        _needPressTime = needPressTime;
        ResetPress();
    }
    void ResetPress() { _startTime = -1; }
    void StartPress(double now) { _startTime = now; }
    bool CheckIsStartPress() const { return _startTime >= 0; }
    bool CheckIsConditionReady(double now) const {
        return CheckIsStartPress() && now - _startTime >= _needPressTime;
    }

private:
    double _startTime = -1;
    float _needPressTime = 0;
};

// How hard it has to be pressed.
class PressPowerCondition {
public:
    void Init(float needPressPower) { _needPressPower = needPressPower; }
    bool CheckIsConditionReady(float pressure) const { return pressure >= _needPressPower; }

private:
    float _needPressPower = 0;
};

class PressBehaviour : public ZuvBehaviour,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler {
    COMPONENT(PressBehaviour, ZuvBehaviour)

public:
    using Callback = std::function<void(engine::Object&, bool ready)>;

    static PressBehaviour& Get(engine::Object& object);
    static void Remove(engine::Object& object);
    // Whether the device reports how hard a touch presses.
    static bool CheckIsTouchPressureSupported() { return false; }

    void Init(Callback callback, float pressTime, float pressPower);
    bool ready() const { return _isPressConditionReady; }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

protected:
    void Update() override;

private:
    double Now() const;
    // The first touch's pressure: full while pressed, as the device reports none.
    float Pressure() const { return _isInPress ? 1.0f : 0.001f; }

    bool _isPressConditionReady = false;
    bool _isInPress = false;
    PressPowerCondition _pressPowerCondition;
    PressTimeCondition _pressTimeCondition;
    Callback _callBack;
};

}  // namespace framework::ui
