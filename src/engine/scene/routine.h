#pragma once
// Routines are coroutines owned by a component. They run their first step
// inside StartRoutine, then once per frame after the updates whenever what
// they wait for has come:
//
//   Routine Blink(Ref<Image> eye) {
//       while (true) {
//           co_await Wait(3.0);
//           ...
//           co_await NextFrame();
//       }
//   }
//
// WaitEndOfFrame resumes a routine after the frame has been drawn.
//
// A routine stops when it returns, when stopped by handle or all at once, or
// when its owner is deactivated or destroyed; a routine may stop itself.
// Pass arguments by value: a coroutine lambda must not capture.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Component;
class World;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Lets one routine run another inside it and go on when it ends.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    friend class World;
    friend struct RoutineState;
    friend class SteppedRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// Names a started routine; reads as not running once it has ended or stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    friend class Component;
    friend class World;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<RoutineState> state_;
};

// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { None, ScaledTime, RealTime, Frames, Predicate, Routine, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0;     // a time on the chosen clock
    long long frame = 0;  // resume in the first frame after this one (end of frame: at the end of this one)
    std::function<bool()> ready;
    std::weak_ptr<RoutineState> other;
};

// The awaitables. Each suspends the calling routine until its condition holds.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    void await_resume() const noexcept {}
};

WaitAwaiter Wait(double scaledSeconds);
WaitAwaiter WaitReal(double realSeconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitFrames(int frames);
WaitAwaiter WaitUntil(std::function<bool()> ready);
// After this frame's drawing; asked for during the end of a frame, after the next one's.
WaitAwaiter WaitEndOfFrame();

// An exception that ends the inner routine is thrown again in the outer one at
// its co_await, as from a call, so a failed step never reads as done.
struct Routine::Awaiter {
    Routine::Handle child;
    std::shared_ptr<RoutineState> state;  // the inner routine, once started
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> parent);
    void await_resume() const;
};

struct RoutineHandle::Awaiter {
    std::weak_ptr<RoutineState> other;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    void await_resume() const noexcept {}
};

// The bookkeeping of one running routine; the world steps these.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;  // valid while the routine runs: the owner stops it before it goes
    WaitCondition wait;
    std::weak_ptr<RoutineState> child;  // a routine run inside this one
    bool running = false;               // inside a step right now
    bool awaited = false;               // run inside another, which takes its exception
    std::exception_ptr error;           // what ended an awaited routine
    bool stopped = false;
    bool finished = false;

    ~RoutineState();
    // Runs one step; returns once the routine suspends or ends.
    void Step();
    void Stop();
    bool IsReady(const World& world) const;
};

// A routine stepped by its holder instead of the world: each Step runs it to
// its next wait, which the holder reads and honours as it sees fit. A routine
// it awaits is not started but handed over by TakeInner, to be stepped the
// same way. An exception from a step leaves Step, and again from every later
// Step: a failed routine never reads as done.
class SteppedRoutine {
public:
    explicit SteppedRoutine(Routine routine);
    SteppedRoutine(SteppedRoutine&&) noexcept = default;
    SteppedRoutine& operator=(SteppedRoutine&&) noexcept = default;

    explicit operator bool() const { return state_ != nullptr; }
    void Step();
    bool done() const { return !state_ || (state_->finished && !state_->error); }
    // What the last step stopped at; Kind::None before the first.
    const WaitCondition& wait() const { return state_->wait; }
    // The routine the last step began to await, once; empty when it awaits none.
    std::optional<SteppedRoutine> TakeInner();

private:
    explicit SteppedRoutine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
