#pragma once
// Calls its listeners after an interval, once or again and again, in scaled
// or real time. A stopped timer removes itself on its next frame; a one-shot
// timer removes itself in the frame it fires.

#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <string>

namespace engine {
class Object;
}

namespace framework {

class Timer : public engine::Component {
    COMPONENT(Timer, engine::Component)

public:
    // Adds a running timer to `target`, or does nothing for no target.
    static Timer* StartTimer(engine::Object* target, std::function<void(Timer&)> listener, float fInterval,
                             bool repeat, bool isRealTime);

    void StartTimer() { bTimerIsActive = true; }
    void StopTimer() { bTimerIsActive = false; }
    void ResetTimer();
    bool IsTimerRunning() const { return bTimerIsActive; }
    float GetCurrentTime() const { return fCountDownTime; }
    // The countdown as "00.00".
    std::string GetCurrentTimeString() const;

    engine::Signal<Timer&> EventRaise;

    bool bTimerIsActive = false;
    float fTimeInterval = 0;
    float fCountDownTime = 0;
    float fDeltaTime = 0;
    bool bRepeat = false;
    bool isRealTime = false;
    double fLastTime = 0;  // real seconds since start-up

protected:
    void Update() override;

private:
    void Finish();
    std::vector<engine::Connection> listeners_;
};

}  // namespace framework
