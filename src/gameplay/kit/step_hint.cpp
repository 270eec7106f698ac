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
    transform().SetLocalScale(glm::vec3(1));
}

bool StepHint::InLevelsUpTo(int lastLevel) {
    auto* game = gameplay::GameLogic::current();
    return game && game->levelIndex().value <= lastLevel;
}

void StepHint::Follow(std::string_view stepEvent, std::function<bool(const gamecore::EventPayload&)> pulsesAt,
                      std::function<bool()> waitingNow) {
    AddHandler(gamecore::GameEvent::Is_Can_Cooking_Change,
               [this, waitingNow = std::move(waitingNow)](const gamecore::EventPayload& payload) {
                   const bool* canCook = std::any_cast<bool>(&payload);
                   canCook && *canCook&& waitingNow() ? Play() : Stop();
                   return false;
               });
    AddHandler(stepEvent, [this, pulsesAt = std::move(pulsesAt)](const gamecore::EventPayload& payload) {
        pulsesAt(payload) && CanCook() ? Play() : Stop();
        return false;
    });
}

DEFINE_COMPONENT(StepHint);

}  // namespace kit
