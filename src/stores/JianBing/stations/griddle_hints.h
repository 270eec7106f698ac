#pragma once
// What moves around the griddle besides the pancake: pieces that slide in or
// out as the steps change, pulses that point at the next source on the first
// levels, and the smoke that rises puff by puff.

#include "stores/JianBing/stations/make_jian_bing.h"

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/step_hint.h"

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"

#include <vector>

namespace jianbing {

// Plays its tween forward while the griddle is at one of `steps`, backward otherwise.
class MakeJianBingStepAnim : public gamecore::GameEventBehaviour {
    COMPONENT(MakeJianBingStepAnim, gamecore::GameEventBehaviour)

public:
    std::vector<MakeJianBingStep> steps;
    engine::Ref<engine::Tween> anim;
    FIELDS(steps, anim)

protected:
    void OnCreate() override;
};

// Pulses while the griddle waits for `step` and cooking is allowed, on the
// levels that still teach the griddle: up to the first for the toppings, up
// to the sixth for the rest.
class MakeJianBingHintAnim : public kit::StepHint {
    COMPONENT(MakeJianBingHintAnim, kit::StepHint)

public:
    static constexpr int kLastToppingHintLevel = 101;
    static constexpr int kLastHintLevel = 106;

    MakeJianBingStep step = MakeJianBingStep::None;
    FIELDS(step)

    bool IsPlaying() const { return anim && anim->playing(); }

protected:
    void OnStart() override;
};

// Four puffs of smoke shown one after another each time the smoke appears,
// faster on a better griddle.
class JianBingSmokeMake : public engine::Component {
    COMPONENT(JianBingSmokeMake, engine::Component)

public:
    static constexpr float kPuffGap = 0.25f;  // seconds between puffs on the first griddle

    engine::Ref<engine::Object> item1, item2, item3, item4;
    float animTimeScale = 1;
    FIELDS(item1, item2, item3, item4, animTimeScale)

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Routine Puffs();
};

}  // namespace jianbing
