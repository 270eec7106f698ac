#pragma once
// The engine's clocks. Scaled time follows the time scale and stops at 0; real
// time counts every frame's duration; both advance only when the world steps,
// so a test that steps the world controls them completely. The wall clock is
// the calendar time, which a test may replace.

#include <functional>

namespace engine {

struct Clock {
    double timeScale = 1;
    double maxDeltaTime = 1.0 / 3.0;  // a long stall counts as this much scaled time

    double time = 0;  // scaled seconds since start
    double deltaTime = 0;
    double realTime = 0;  // unscaled seconds since start
    double realDeltaTime = 0;
    double waitedSeconds = 0;  // of realDeltaTime, what the frame loop slept on purpose
    long long frame = 0;
    double lastInputTime = 0;  // real time of the last frame that brought input

    // Slow motion that only livens a screen up (a walker, a bobbing arrow) moves on ambient frames
    // alone, by the scaled seconds since the last one: the window's frame loop makes most frames
    // ambient while anything else moves, and only a few a second while nothing else does. Set
    // before a step; a world nobody sets it for makes every frame ambient.
    bool ambientFrame = true;
    double ambientDeltaTime = 0;
    double ambientOwed = 0;           // scaled seconds since the last ambient frame, held for the next
    double ambientRealDeltaTime = 0;  // the same in real seconds, for motion that runs while paused
    double ambientRealOwed = 0;
    // Motion that begins (a tween, a clip, an action) says so here, so that a window slowed for a
    // calm screen shows it at the game's own rate from its first frame on instead of finding it
    // a few slow frames later. The window's frame loop takes it after each step.
    bool motionStarted = false;

    // Seconds since 1970 in UTC; replaceable for tests and tools.
    std::function<double()> wallClock;
    double WallNow() const;
};

}  // namespace engine
