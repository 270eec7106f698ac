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
    // The same for a frame `length` seconds long.
    double EndFrameAfter(double seconds, const Waiter& wait = {});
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

// When the next frame comes and what it moves. A screen that stays as it is needs no new
// picture, and one where only slow ambient motion moves (walkers, a bobbing arrow) few: once
// frames have changed nothing on the screen for kStillSeconds, the loop runs at most kIdleRate
// frames a second; once nobody has touched the screen for as long and a check frame finds that
// only ambient motion changes it, ambient motion moves kAmbientRate times a second. Both wake at
// once for input. While it is calm, a check frame that moves no ambient motion comes between
// every kCheckEvery ambient frames and the next: when it changes the screen, something else
// moves, and the game's own rate comes back. The same check comes every kCheckSeconds while the
// game runs at its own rate with nobody touching the screen. A game that asks for more frames,
// motion that says it has begun (a tween, a clip, an action), or input, brings the game's own
// rate back at once; motion that began, like input, holds it for kStillSeconds without checks.
class FramePlan {
public:
    static constexpr int kIdleRate = 10;
    static constexpr int kAmbientRate = 10;
    static constexpr double kStillSeconds = 1;
    static constexpr int kCheckEvery = 2;
    static constexpr double kCheckSeconds = 0.5;

    struct Frame {
        int targetRate = 60;         // what the game asks for now
        bool changed = true;         // whether this frame changed the screen
        double seconds = 0;          // how long this frame lasted
        double sinceInput = 0;       // real seconds since the last input
        bool motionStarted = false;  // this frame began motion that is not ambient
    };
    struct Next {
        double seconds = 0;   // from the start of this frame to the start of the next
        bool ambient = true;  // whether the next frame moves ambient motion
        bool wakeForInput = false;
    };

    // After a frame that just ended, what comes next.
    Next After(const Frame& frame);
    // Input came: the next frame at once, at the game's own rate.
    void Wake();
    bool idle() const { return still_ >= kStillSeconds; }

private:
    int Rate(int targetRate) const;

    bool checking_ = false;  // the frame that just ended moved no ambient motion
    bool calm_ = false;      // only ambient motion moves
    double still_ = 0;       // seconds of frames that changed nothing
    double sinceCheck_ = 0;
    double sinceMotion_ = kStillSeconds;  // seconds since motion said it began
    int ambientSinceCheck_ = 0;
    double rest_ = 0;  // after a check: the seconds left to the next ambient frame
    int lastTarget_ = 0;
};

}  // namespace platform
