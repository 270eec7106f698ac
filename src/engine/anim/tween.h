#pragma once
// A tween moves one value of its object from `from` to `to` over `duration`
// seconds, after `delay`, along an ease curve. It plays while it is enabled and
// disables itself when it ends, so enabling a finished tween does nothing until
// it is played again.
//
// Tweens count real time unless `scaledTime` is set, because pop-ups open and
// close while the game is paused. A loop repeats the pass from the start
// (Restart) or turns back at each end (PingPong); `cycles` counts the passes,
// one way each, and 0 loops for ever.
//
// Subclasses say how to write the value for an eased factor (which may lie
// outside [0, 1] for back and elastic curves) and how to read it back.

#include "engine/anim/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

#include <functional>

namespace engine {

NAMED_ENUM(TweenLoop, int, Once, Restart, PingPong)

class Tween : public Component {
    COMPONENT(Tween, Component)

public:
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::Once;
    int cycles = 0;  // passes for Restart and PingPong; 0 loops for ever
    bool scaledTime = false;
    bool destroyOnFinish = false;
    int group = 0;  // tweens of one group on an object play together (PlayGroup)
    // An endless loop that only decorates (an arrow that blinks) comes to rest once the player has
    // left the screen alone for kRestAfterSeconds: at `to` for a ping-pong, at `from` for a
    // restart. It goes on at the next input.
    bool restsWhenIdle = false;
    static constexpr double kRestAfterSeconds = 5;
    FIELDS(duration, delay, ease, loop, cycles, scaledTime, destroyOnFinish, group, restsWhenIdle)

    // A loop that goes on for ever only livens a screen up (an arrow that pulses while a line
    // waits for the tap, a hint that beats on what a lesson points at): it moves on ambient
    // frames alone, by the time since the last one (see Clock), so that a window nobody touches
    // draws it a few times a second. Any other motion on the screen keeps those at every frame.
    bool movesOnAmbientFrames() const;

    // Plays from where it stands towards the end (or, in reverse, towards the
    // start), without waiting for the delay again.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the beginning: shows the start value now and arms the delay again.
    // A playing tween keeps playing from there.
    void Rewind();
    // Rewind, then play forward.
    void Restart();
    // Shows the value at a progress in [0, 1] of the whole play (all cycles),
    // without changing whether it plays.
    void Seek(float progress);

    bool playing() const { return enabled(); }
    bool forward() const { return forward_; }
    // The eased factor last written.
    float factor() const { return factor_; }

    // Calls `callback` each time the tween reaches its end, or its start when
    // playing in reverse, as long as `owner` lives.
    void OnFinished(const Tracked& owner, std::function<void()> callback);

    // Takes the value the object shows now as the start or the end.
    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

    // Restarts every tween of `group` on the object, or on it and everything below it.
    static void PlayGroup(Object& object, int group, bool forward = true, bool includeChildren = false);

protected:
    // Writes the value for an eased factor: 0 is `from`, 1 is `to`.
    virtual void Apply(float easedFactor) = 0;

    void OnStart() override;
    void OnEnable() override;
    void Update() override;

private:
    // Total length of the play in passes; infinite when it loops for ever.
    double Passes() const;
    void Show();
    void Finish();

    double position_ = 0;  // passes played, from 0 to Passes()
    double delayLeft_ = 0;
    bool armed_ = false;  // the delay has been taken
    bool forward_ = true;
    float factor_ = 0;
    Signal<> finished_;
};

}  // namespace engine
