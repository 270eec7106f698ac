#include "platform/frame_rate.h"

#include "engine/scene/log.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace platform {
namespace {

std::atomic<int> targetFrameRate{60};

}  // namespace

void SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1 || framesPerSecond > 240) {
        engine::log::Error("frame rate {} refused: it must be 1 to 240 frames a second", framesPerSecond);
        return;
    }
    targetFrameRate = framesPerSecond;
}

int TargetFrameRate() { return targetFrameRate; }

double FramePacer::EndFrame(int framesPerSecond, const Waiter& wait) {
    auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    auto now = Clock::now();
    if (!started_) {
        started_ = true;
        lastEnd_ = now;
        deadline_ = now;
    }
    deadline_ += period;
    woken_ = false;
    auto busyUntil = now;
    if (deadline_ < now) {
        deadline_ = now;  // overran: no burst of short frames afterwards
    } else {
        if (wait) {
            woken_ = wait(deadline_);
        } else {
            std::this_thread::sleep_until(deadline_);
        }
        now = Clock::now();
        if (woken_) deadline_ = now;  // the next frame's length counts from here
    }
    waited_ = std::chrono::duration<double>(now - busyUntil).count();
    double seconds = std::chrono::duration<double>(now - lastEnd_).count();
    lastEnd_ = now;
    return seconds;
}

int IdlePace::Next(int targetRate, bool changed, double seconds) {
    still_ = changed ? 0 : still_ + seconds;
    return idle() ? std::min(targetRate, kIdleRate) : targetRate;
}

}  // namespace platform
