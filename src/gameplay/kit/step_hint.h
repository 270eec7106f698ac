#pragma once
// A source's pulse in the first lessons: the store's hint listens to its
// cooker's steps and plays or stops the pulse.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/anim/tweens.h"

namespace kit {

class StepHint : public gamecore::GameEventBehaviour {
    COMPONENT(StepHint, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::TweenScale> anim;
    FIELDS(anim)

    // The pulse from its start.
    void Play();
    // No pulse, and the hint back at its own size.
    void Stop();
};

}  // namespace kit
