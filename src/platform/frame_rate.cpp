#include "platform/frame_rate.h"

#include "engine/scene/log.h"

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

double FramePacer::EndFrame(int framesPerSecond) {
    auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    auto now = Clock::now();
    if (!started_) {
        started_ = true;
        lastEnd_ = now;
        deadline_ = now;
    }
    deadline_ += period;
    if (deadline_ < now) {
        deadline_ = now;  // overran: no burst of short frames afterwards
    } else {
        std::this_thread::sleep_until(deadline_);
        now = Clock::now();
    }
    double seconds = std::chrono::duration<double>(now - lastEnd_).count();
    lastEnd_ = now;
    return seconds;
}

}  // namespace platform
