#include "framework/core/timer.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace framework {

Timer* Timer::StartTimer(engine::Object* target, std::function<void(Timer&)> listener, float fInterval,
                         bool repeat, bool isRealTime) {
    if (!target) return nullptr;
    auto& timer = target->Add<Timer>();
    timer.fTimeInterval = fInterval;
    timer.fCountDownTime = fInterval;
    timer.bRepeat = repeat;
    timer.isRealTime = isRealTime;
    timer.fLastTime = target->world().clock().realTime;
    if (listener) timer.listeners_.push_back(timer.EventRaise.Connect(std::move(listener)));
    timer.StartTimer();
    return &timer;
}

void Timer::ResetTimer() {
    fCountDownTime = fTimeInterval;
    fDeltaTime = 0;
}

std::string Timer::GetCurrentTimeString() const { return fmt::format("{:05.2f}", fCountDownTime); }

void Timer::Finish() {
    if (bRepeat) {
        ResetTimer();
        return;
    }
    StopTimer();
    world().Destroy(*this);
}

void Timer::Update() {
    if (!bTimerIsActive) {
        world().Destroy(*this);
        return;
    }
    const engine::Clock& clock = world().clock();
    if (isRealTime) {
        double now = clock.realTime;
        if (now - fLastTime <= fCountDownTime) return;
        fLastTime = now;
        EventRaise(*this);
        Finish();
        return;
    }
    fDeltaTime += float(clock.deltaTime);
    if (fDeltaTime < fCountDownTime) return;
    EventRaise(*this);
    Finish();
    fDeltaTime = 0;
}

DEFINE_COMPONENT(Timer);

}  // namespace framework
