#pragma once
// The frame cap. The game asks for 30 frames a second while nothing moves and
// 60 while the player touches the screen or a pop-up animates; the frame loop
// sleeps out the rest of each frame instead of spinning.

#include <chrono>

namespace platform {

// The cap the running game asks for. Values outside [1, 240] are refused
// with a logged error and leave the cap as it was.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Sleeps until the current frame has lasted 1/framesPerSecond, then
    // returns the seconds since the previous call: the real frame time. A
    // frame that overran starts the next one at once; the loop does not race
    // to catch up.
    double EndFrame(int framesPerSecond);

private:
    Clock::time_point deadline_{};
    Clock::time_point lastEnd_{};
    bool started_ = false;
};

}  // namespace platform
