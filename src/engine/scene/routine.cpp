/*
 * Runs coroutines step by step and decides when each may go on. World::Start gives a coroutine a
 * RoutineState, lists it and takes the first step; a co_await inside then stores a WaitCondition
 * in that state, which IsReady tests against the clock. A routine awaited by another gets its own
 * state and passes its exception outward. SteppedRoutine uses the same states without the world's
 * list.
 */
#include "engine/scene/routine.h"

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

void Routine::promise_type::unhandled_exception() noexcept {
    // An awaited routine keeps its exception for Awaiter::await_resume or SteppedRoutine::Step to
    // throw again; any other is logged here, as nobody waits for it.
    if (state && state->awaited) {
        state->error = std::current_exception();
        return;
    }
    std::string where = state && state->owner ? std::string(state->owner->GetClass().name) : "routine";
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("{} routine: {}", where, e.what());
    } catch (...) {
        log::Error("{} routine: unknown exception", where);
    }
}

Routine::~Routine() {
    // Release empties the handle, so this destroys just a coroutine that was never started or
    // awaited.
    if (handle_) handle_.destroy();
}

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

void RoutineState::Step() {
    if (finished || running || !handle) return;
    running = true;
    // Cleared before resuming, because the next co_await fills it in during the resume.
    wait = {};
    handle.resume();
    running = false;
    // A routine that stops itself runs on to its next suspension and is destroyed here.
    if (stopped || handle.done()) {
        finished = true;
        // This also drops the promise's reference to the state, so callers of Step and Stop must
        // hold a shared_ptr of their own.
        handle.destroy();
        handle = {};
    }
}

void RoutineState::Stop() {
    if (finished) return;
    stopped = true;
    if (auto c = child.lock()) c->Stop();
    // A frame cannot be destroyed while it is executing; in that case Step finishes the job.
    if (!running) {
        finished = true;
        if (handle) handle.destroy();
        handle = {};
    }
}

bool RoutineState::IsReady(const World& world) const {
    const Clock& clock = world.clock();
    switch (wait.kind) {
        case WaitCondition::Kind::None: return true;
        // The frame test makes even Wait(0) last until the next frame.
        case WaitCondition::Kind::ScaledTime: return clock.frame > wait.frame && clock.time >= wait.until;
        case WaitCondition::Kind::RealTime: return clock.frame > wait.frame && clock.realTime >= wait.until;
        case WaitCondition::Kind::Frames: return clock.frame > wait.frame;
        case WaitCondition::Kind::Predicate: {
            if (clock.frame <= wait.frame) return false;
            bool ready = false;
            World::Guard("routine condition", [&] { ready = !wait.ready || wait.ready(); });
            return ready;
        }
        case WaitCondition::Kind::Routine: {
            auto other = wait.other.lock();
            // An inner routine whose state is gone counts as ended, so the outer one does not wait
            // forever.
            return !other || other->finished;
        }
        case WaitCondition::Kind::EndOfFrame: return world.endOfFrame_ && clock.frame >= wait.frame;
    }
    return true;
}

RoutineHandle World::Start(Component& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = &owner;
    // Needed before the first step, since the awaiters reach the state through the promise.
    handle.promise().state = state;
    if (owner.destroying_ || !owner.object().activeInHierarchy()) {
        // A hidden or dying owner cannot run routines.
        log::Warning("{} on {} started a routine while inactive", owner.GetClass().name,
                     owner.object().Path());
        state->Stop();
        return {};
    }
    // Listed before the first step, so that StopRoutines finds the routine if that step hides its
    // owner.
    routines_.push_back(state);
    state->Step();
    return RoutineHandle(state);
}

void World::StopRoutines(const Component& owner) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        // The copy keeps the state alive through Stop, and the index stays usable if destructors
        // in the frame start routines and grow the list.
        auto state = routines_[i];
        if (state->owner == &owner) state->Stop();
    }
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished;
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return {state_}; }

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    auto state = other.lock();
    // Awaiting an empty handle or an ended routine goes straight on.
    return !state || state->finished;
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    auto& state = *handle.promise().state;
    state.wait.kind = WaitCondition::Kind::Routine;
    state.wait.other = other;
}

Routine::Awaiter Routine::operator co_await() && { return {Release(), nullptr}; }

void Routine::Awaiter::await_resume() const {
    if (state && state->error) std::rethrow_exception(state->error);
}

// Returning true leaves the outer routine suspended; false resumes it at once.
bool Routine::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> parent) {
    auto& parentState = parent.promise().state;
    auto childState = std::make_shared<RoutineState>();
    childState->handle = std::exchange(child, {});
    childState->owner = parentState->owner;
    childState->handle.promise().state = childState;
    childState->awaited = true;
    state = childState;
    parentState->wait.kind = WaitCondition::Kind::Routine;
    parentState->wait.other = childState;
    if (!parentState->owner) {  // stepped by hand: the holder steps the inner routine too
        parentState->child = childState;
        return true;
    }
    World& world = parentState->owner->world();
    world.routines_.push_back(childState);
    parentState->child = childState;
    childState->Step();
    // If the inner routine stopped the outer one, the outer stays suspended so that its Step can
    // destroy it.
    if (childState->finished && !parentState->stopped) {  // ended in its first step: go on
        parentState->wait = {};
        return false;
    }
    return true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    handle.promise().state->wait = condition;
}

namespace {

WaitAwaiter MakeWait(WaitCondition::Kind kind, double until, long long frame) {
    WaitAwaiter awaiter;
    awaiter.condition.kind = kind;
    awaiter.condition.until = until;
    awaiter.condition.frame = frame;
    return awaiter;
}

}  // namespace

WaitAwaiter Wait(double scaledSeconds) {
    const Clock& clock = World::Current().clock();
    return MakeWait(WaitCondition::Kind::ScaledTime, clock.time + scaledSeconds, clock.frame);
}

WaitAwaiter WaitReal(double realSeconds) {
    const Clock& clock = World::Current().clock();
    return MakeWait(WaitCondition::Kind::RealTime, clock.realTime + realSeconds, clock.frame);
}

WaitAwaiter NextFrame() { return WaitFrames(1); }

WaitAwaiter WaitFrames(int frames) {
    const Clock& clock = World::Current().clock();
    // In frame 10, NextFrame stores 10 and resumes in frame 11; WaitFrames(3) stores 12 and
    // resumes in 13. Zero or less counts as one.
    return MakeWait(WaitCondition::Kind::Frames, 0, clock.frame + std::max(frames, 1) - 1);
}

WaitAwaiter WaitEndOfFrame() {
    const World& world = World::Current();
    // Asked for during the end of frame 10, this stores 11, so the routine does not resume twice
    // in one frame end.
    return MakeWait(WaitCondition::Kind::EndOfFrame, 0, world.clock().frame + (world.endOfFrame_ ? 1 : 0));
}

WaitAwaiter WaitUntil(std::function<bool()> ready) {
    auto awaiter = MakeWait(WaitCondition::Kind::Predicate, 0, World::Current().clock().frame);
    awaiter.condition.ready = std::move(ready);
    return awaiter;
}

SteppedRoutine::SteppedRoutine(Routine routine) {
    auto handle = routine.Release();
    if (!handle) return;
    state_ = std::make_shared<RoutineState>();
    state_->handle = handle;
    state_->awaited = true;  // its exception goes to whoever steps it
    handle.promise().state = state_;
}

void SteppedRoutine::Step() {
    if (!state_) return;
    if (!state_->error && !state_->finished) {
        // Forgets an inner routine that was not taken, so TakeInner reports just what the latest
        // step awaited.
        state_->child.reset();
        state_->Step();
    }
    if (state_->error) std::rethrow_exception(state_->error);
}

std::optional<SteppedRoutine> SteppedRoutine::TakeInner() {
    // The exchange clears the link, so a second call gives nothing.
    auto inner = state_ ? std::exchange(state_->child, {}).lock() : nullptr;
    if (!inner) return std::nullopt;
    return SteppedRoutine(std::move(inner));
}

}  // namespace engine
