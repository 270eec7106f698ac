#pragma once
// The frame cap. The game asks for 30 frames a second while nothing moves and
// 60 while the player touches the screen or a pop-up animates; the frame loop
// sleeps out the rest of each frame instead of spinning, and slows further
// while the screen stays the same.

#include <chrono>
#include <functional>

namespace platform {

// The cap the running game asks for. Values outside [1, 240] are refused
// with a logged error and leave the cap as it was.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Waits until the given time or until something comes that cannot wait;
    // true for the latter.
    using Waiter = std::function<bool(Clock::time_point until)>;

    // Sleeps until the current frame has lasted 1/framesPerSecond, then
    // returns the seconds since the previous call: the real frame time. A
    // frame that overran starts the next one at once; the loop does not race
    // to catch up. With a waiter, the frame ends early when the waiter says
    // something came (woken() then tells so).
    double EndFrame(int framesPerSecond, const Waiter& wait = {});
    bool woken() const { return woken_; }
    // Of the seconds the last EndFrame returned, those it spent waiting.
    double waited() const { return waited_; }

private:
    Clock::time_point deadline_{};
    Clock::time_point lastEnd_{};
    bool started_ = false;
    bool woken_ = false;
    double waited_ = 0;
};

// A screen that stays as it is needs no new picture, and a world that shows
// nothing new little stepping: once frames have changed nothing on the screen
// for kStillSeconds, the loop runs at most kIdleRate frames a second, waking
// at once for input, until a frame changes the screen again. A player's fan
// stays quiet over a dialog; what starts on a timer there starts within a
// tenth of a second.
class IdlePace {
public:
    static constexpr int kIdleRate = 10;
    static constexpr double kStillSeconds = 1;

    // The rate for the next frame, after one of `seconds` that did or did not change the screen.
    int Next(int targetRate, bool changed, double seconds);
    // Input came: the game's own rate again until the screen has stayed still once more.
    void Wake() { still_ = 0; }
    bool idle() const { return still_ >= kStillSeconds; }

private:
    double still_ = 0;
};

}  // namespace platform
