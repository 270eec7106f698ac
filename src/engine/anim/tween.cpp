#include "engine/anim/tween.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Fields are usually set after the tween is added, so the delay is taken when it starts.
void Tween::OnStart() {
    if (!armed_) delayLeft_ = delay;
    armed_ = true;
}

double Tween::Passes() const {
    if (loop == TweenLoop::Once) return 1;
    if (cycles <= 0) return std::numeric_limits<double>::infinity();
    return cycles;
}

// A tween that begins to play, turns or starts over tells the window's frame loop, which may be
// running slowly; one asked to go on as it goes does not.
void Tween::OnEnable() { world().clock().motionStarted = true; }

void Tween::Play(bool forward) {
    bool turned = forward != forward_;
    forward_ = forward;
    SetEnabled(true);
    if (turned && isActiveAndEnabled()) world().clock().motionStarted = true;
}

void Tween::Rewind() {
    position_ = 0;
    delayLeft_ = delay;
    armed_ = true;
    Show();
    if (isActiveAndEnabled()) world().clock().motionStarted = true;
}

void Tween::Restart() {
    Rewind();
    Play(true);
}

void Tween::Seek(float progress) {
    double passes = Passes();
    position_ = double(progress) * (std::isinf(passes) ? 1.0 : passes);
    Show();
}

void Tween::OnFinished(const Tracked& owner, std::function<void()> callback) {
    finished_
        .Connect([owner = Ref<const Tracked>(&owner), callback = std::move(callback)] {
            if (owner) callback();
        })
        .Release();
}

void Tween::PlayGroup(Object& object, int group, bool forward, bool includeChildren) {
    auto tweens = includeChildren ? object.GetAllInChildren<Tween>(true) : object.GetAll<Tween>();
    for (Tween* tween : tweens) {
        if (tween->group != group) continue;
        if (forward) {
            tween->Restart();
        } else {
            if (!std::isinf(tween->Passes())) tween->position_ = tween->Passes();
            tween->delayLeft_ = tween->delay;
            tween->armed_ = true;
            tween->Show();
            tween->Play(false);
        }
    }
}

bool Tween::movesOnAmbientFrames() const { return std::isinf(Passes()); }

void Tween::Update() {
    const Clock& clock = world().clock();
    bool ambient = movesOnAmbientFrames();
    if (ambient && !clock.ambientFrame) return;
    double dt = ambient ? (scaledTime ? clock.ambientDeltaTime : clock.ambientRealDeltaTime)
                        : (scaledTime ? clock.deltaTime : clock.realDeltaTime);
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    double passes = Passes();
    if (duration <= 0) {
        // Nothing to animate: jump to the end the play runs towards.
        position_ = forward_ ? (std::isinf(passes) ? 1.0 : passes) : 0.0;
        Show();
        Finish();
        return;
    }
    // Frame times add up with rounding: 10 frames of 0.1 s must end a 1 s tween.
    constexpr double kSlack = 1e-9;
    if (restsWhenIdle && forward_ && std::isinf(passes) &&
        clock.realTime - clock.lastInputTime >= kRestAfterSeconds) {
        // The next end of a pass that shows `to` (ping-pong) or `from` (restart).
        double step = loop == TweenLoop::PingPong ? 2 : 1;
        double offset = loop == TweenLoop::PingPong ? 1 : 0;
        double rest = std::ceil((position_ - offset - kSlack) / step) * step + offset;
        position_ = std::min(position_ + dt / duration, rest);
        Show();
        return;
    }
    position_ += (forward_ ? dt : -dt) / duration;
    if (std::isinf(passes) && position_ > 2) position_ = std::fmod(position_, 2.0);  // keeps ping-pong parity
    bool done = forward_ ? position_ >= passes - kSlack : position_ <= kSlack;
    if (done) position_ = forward_ ? passes : 0;
    Show();
    if (done) Finish();
}

void Tween::Show() {
    double passes = Passes();
    double p = std::clamp(position_, 0.0, passes);
    double pass = std::floor(p);
    double within = p - pass;
    if (within == 0 && pass > 0 && p >= passes) {  // the very end belongs to the last pass
        pass -= 1;
        within = 1;
    }
    bool backwards = loop == TweenLoop::PingPong && std::fmod(pass, 2.0) == 1;
    float t = float(backwards ? 1 - within : within);
    factor_ = Evaluate(ease, t);
    Apply(factor_);
}

void Tween::Finish() {
    SetEnabled(false);
    finished_();
    if (destroyOnFinish && !enabled()) world().Destroy(*this);
}

DEFINE_COMPONENT(Tween);

}  // namespace engine
