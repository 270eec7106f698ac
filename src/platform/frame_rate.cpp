#include "platform/frame_rate.h"

#include "engine/scene/log.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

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
    return EndFrameAfter(1.0 / framesPerSecond, wait);
}

double FramePacer::EndFrameAfter(double length, const Waiter& wait) {
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(length));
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

int FramePlan::Rate(int targetRate) const {
    if (idle()) return std::min(targetRate, kIdleRate);
    return calm_ ? std::min(targetRate, kAmbientRate) : targetRate;
}

FramePlan::Next FramePlan::After(const Frame& frame) {
    bool checked = std::exchange(checking_, false);
    still_ = frame.changed || frame.motionStarted ? 0 : still_ + frame.seconds;
    sinceCheck_ += frame.seconds;
    bool askedForMore = lastTarget_ != 0 && frame.targetRate > lastTarget_;
    lastTarget_ = frame.targetRate;
    sinceMotion_ = frame.motionStarted ? 0 : sinceMotion_ + frame.seconds;
    // Motion that said it began may wait out a delay before it shows: like a touch, it keeps the
    // game's own rate for a while without checks that would find nothing yet.
    bool touched = frame.sinceInput < kStillSeconds || sinceMotion_ < kStillSeconds;
    if (askedForMore || touched) {
        calm_ = false;
    } else if (checked) {
        calm_ = !frame.changed;
    }

    double period = 1.0 / Rate(frame.targetRate);
    if (checked) return {std::min(rest_, period), true, calm_ || idle()};
    // Nothing moves at all, or someone is touching the screen: no check is needed.
    bool check =
        !idle() && !touched && (calm_ ? ++ambientSinceCheck_ >= kCheckEvery : sinceCheck_ >= kCheckSeconds);
    if (!check) return {period, true, calm_ || idle()};
    // Halfway to the next ambient frame, so that ambient motion keeps its pace.
    checking_ = true;
    sinceCheck_ = 0;
    ambientSinceCheck_ = 0;
    rest_ = period / 2;
    return {period / 2, false, calm_};
}

void FramePlan::Wake() {
    still_ = 0;
    calm_ = false;
    checking_ = false;
}

}  // namespace platform
