/*
 * Keeps one effect instance at a time: Show clears the previous before making the next, and Work
 * picks the duration.
 */
#include "gameplay/kit/instant_flash.h"

#include "gameplay/running/game_logic.h"

#include "engine/scene/world.h"

namespace kit {

void InstantFlash::Show(engine::Object& on, const std::shared_ptr<const engine::Template>& effect) {
    Clear();
    if (effect) shown_ = engine::Ref<engine::Object>(&on.world().Instantiate(*effect, &on));
}

void InstantFlash::Clear() {
    if (shown_) shown_->world().Destroy(*shown_);
    shown_ = {};
}

float InstantFlash::Work(engine::Object& on, const std::shared_ptr<const engine::Template>& effect,
                         float seconds, float instantSeconds) {
    // Without the prop the seconds pass through unchanged, and a flash already on is not cleared.
    if (!gameplay::GameLogic::Is(&gameplay::GameLogic::isInstantMake)) return seconds;
    Show(on, effect);
    return instantSeconds;
}

}  // namespace kit
