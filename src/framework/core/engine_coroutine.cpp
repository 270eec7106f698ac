/*
 * Wraps callbacks and conditions in small routines and starts them on a component. The Process
 * functions do nothing without a component; the two waits are routines for other routines to
 * await.
 */
#include "framework/core/engine_coroutine.h"

#include "engine/scene/world.h"

namespace framework::EngineCoroutine {
namespace {

// The callback is taken by value, so it lives in the routine and remains valid after the starting
// call has returned.
engine::Routine CallAfterFrames(std::function<void()> callback, int frames) {
    if (frames > 0) co_await engine::WaitFrames(frames);
    if (callback) callback();
}

engine::Routine CallAfterDelay(double delay, std::function<void()> callback) {
    co_await engine::Wait(delay);
    callback();
}

engine::Routine AskUntilDone(std::function<bool()> done) {
    while (!done()) co_await engine::NextFrame();
}

}  // namespace

engine::RoutineHandle StartCoroutine(engine::Component& component, engine::Routine routine) {
    return component.StartRoutine(std::move(routine));
}

void ProcessNextFrame(engine::Component* component, std::function<void()> callback, int frames) {
    if (component) component->StartRoutine(CallAfterFrames(std::move(callback), frames));
}

void ProcessDelay(engine::Component* component, double delay, std::function<void()> callback) {
    // The callback is checked here because CallAfterDelay calls it unconditionally.
    if (component && callback) component->StartRoutine(CallAfterDelay(delay, std::move(callback)));
}

void ProcessUntil(engine::Component* component, std::function<bool()> done) {
    if (component && done) component->StartRoutine(AskUntilDone(std::move(done)));
}

engine::Routine WaitForSeconds(float seconds) {
    if (seconds <= 0) co_return;
    co_await engine::NextFrame();
    const auto& clock = engine::World::Current().clock();
    // The clock is held by reference, so each pass reads the new frame's delta. Waiting 0.05
    // seconds at 0.02 per frame leaves 0.03, 0.01, then -0.01, and ends on the third frame.
    for (double left = seconds - clock.deltaTime; left > 0; left -= clock.deltaTime)
        co_await engine::NextFrame();
}

engine::Routine WaitForNumberOfFrames(unsigned frames) {
    if (frames > 0) co_await engine::WaitFrames(int(frames));
}

}  // namespace framework::EngineCoroutine
