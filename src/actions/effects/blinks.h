#pragma once
// Blinks for as long as their object is active: a sprite that flashes white
// on and off (an alarm over a station, a hint), and a UI group that comes
// and goes. They wait in scaled time, so they stand still during a pause,
// and start again from the beginning each time they become active.

#include "engine/scene/component.h"

namespace effects {

// Opaque white for `showTime` (0: as long as `interval`), then transparent
// for `interval`, after an optional first wait of `delayTime`.
class SpriteBlink : public engine::Component {
    COMPONENT(SpriteBlink, engine::Component)

public:
    float interval = 0;
    float showTime = 0;
    float delayTime = 0;
    FIELDS(interval, showTime, delayTime)

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine Blink();
};

// Alpha 0 and 1 in turn, `interval` seconds each, on the object's canvas
// group (on its graphic when it has no group).
class UIBlink : public engine::Component {
    COMPONENT(UIBlink, engine::Component)

public:
    float interval = 0.25f;
    FIELDS(interval)

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine Blink();
    void SetAlpha(float alpha);
};

}  // namespace effects
