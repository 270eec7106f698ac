#pragma once
// A source's pulse in the first lessons: the store's hint listens to its
// cooker's steps and plays or stops the pulse.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/anim/tweens.h"

#include <any>
#include <functional>
#include <string_view>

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

protected:
    // True in a running level whose number is at most `lastLevel`: the
    // lessons a hint belongs to.
    static bool InLevelsUpTo(int lastLevel);

    // Pulses while the step the station last told on `stepEvent` is one that
    // `pulsesAt` takes and the level lets the player cook, and stops
    // otherwise. When cooking is allowed again no step is told, so
    // `waitingNow` says whether the station still waits where the hint
    // points.
    template <class Step>
    void FollowSteps(std::string_view stepEvent, std::function<bool(Step)> pulsesAt,
                     std::function<bool()> waitingNow) {
        Follow(
            stepEvent,
            [pulsesAt = std::move(pulsesAt)](const gamecore::EventPayload& payload) {
                const Step* now = std::any_cast<Step>(&payload);
                return now && pulsesAt(*now);
            },
            std::move(waitingNow));
    }
    // The same for a hint that pulses at one step, `step`, read as each step
    // is told.
    template <class Step>
    void FollowStep(std::string_view stepEvent, const Step& step, std::function<bool()> waitingNow) {
        FollowSteps<Step>(stepEvent, [&step](Step now) { return now == step; }, std::move(waitingNow));
    }

private:
    void Follow(std::string_view stepEvent, std::function<bool(const gamecore::EventPayload&)> pulsesAt,
                std::function<bool()> waitingNow);
    // Cooking was allowed or stopped (the flag it carries): the pulse plays
    // when it is allowed and the station still waits where the hint points.
    void OnIsCanCookingChange(const gamecore::EventPayload& payload);
    // The station told its new step: the pulse plays when the hint pulses
    // at that step and cooking is allowed.
    void OnStepChange(const gamecore::EventPayload& payload);

    std::function<bool(const gamecore::EventPayload&)> pulsesAt_;
    std::function<bool()> waitingNow_;
};

}  // namespace kit
