/*
 * Turns two events into a pulse that plays or stops: one tells whether cooking is allowed, the
 * other the station's step. Follow stores both predicates before adding the handlers, which call
 * them without checking that they are set.
 */
#include "gameplay/kit/step_hint.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/transform.h"

#include <glm/vec3.hpp>

namespace kit {

void StepHint::Play() {
    if (!anim) return;
    anim->SetEnabled(true);
    anim->Restart();
}

void StepHint::Stop() {
    if (anim) anim->SetEnabled(false);
    // Disabling the tween can leave the scale part-way through a pulse, so it goes back to 1.
    transform().SetLocalScale(glm::vec3(1));
}

bool StepHint::InLevelsUpTo(int lastLevel) {
    auto* game = gameplay::GameLogic::current();
    // With lastLevel 3, level 3 passes and level 4 does not; without a current game the answer is
    // false.
    return game && game->levelIndex().value <= lastLevel;
}

void StepHint::Follow(std::string_view stepEvent, std::function<bool(const gamecore::EventPayload&)> pulsesAt,
                      std::function<bool()> waitingNow) {
    pulsesAt_ = std::move(pulsesAt);
    waitingNow_ = std::move(waitingNow);
    AddHandler(gamecore::GameEvent::Is_Can_Cooking_Change, [this](const gamecore::EventPayload& payload) {
        OnIsCanCookingChange(payload);
        return false;
    });
    AddHandler(stepEvent, [this](const gamecore::EventPayload& payload) {
        OnStepChange(payload);
        return false;
    });
}

void StepHint::OnIsCanCookingChange(const gamecore::EventPayload& payload) {
    // A payload holding no bool gives null here and stops the pulse.
    const bool* canCook = std::any_cast<bool>(&payload);
    canCook && *canCook&& waitingNow_() ? Play() : Stop();
}

void StepHint::OnStepChange(const gamecore::EventPayload& payload) {
    pulsesAt_(payload) && CanCook() ? Play() : Stop();
}

DEFINE_COMPONENT(StepHint);

}  // namespace kit
