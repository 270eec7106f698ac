/*
 * Counts likes or dishes towards one target. OnCounted sets the star state as soon as the count is
 * there, while OnBarShows opens the chest only when the displayed bar arrives. The highlight works
 * through its object's active state: Go activates it, OnEnable then starts the timer, and
 * AutoInvalid hides it again.
 */
#include "gameplay/conditions/endless_count_condition.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/conditions/level_flow.h"

#include "engine/scene/object.h"

namespace gameplay {

void ProcessBlink::Go() { object().SetActive(true); }

void ProcessBlink::OnEnable() {
    // Drops a timer left from an earlier showing, which would otherwise cut this one short.
    CancelInvokes();
    engine::Ref<ProcessBlink> self(this);
    Invoke(duration, [self] {
        if (self) self->AutoInvalid();
    });
}

void ProcessBlink::AutoInvalid() { object().SetActive(false); }

void EndlessCountConditionBase::OnStart() {
    BarConditionBase::OnStart();
    if (gamecore::GameLevel* level = level_flow::Level()) targetCount = level->endlessTargetCount;
}

void EndlessCountConditionBase::OnCounted() {
    // No latch here: each count at or past the target sets Star3 again, which changes nothing, and
    // blinks again.
    if (curValue < targetCount) return;
    level_flow::SetStarState(gamecore::LevelState::Star3);
    if (processBlink) processBlink->Go();
}

void EndlessCountConditionBase::OnBarShows(float value) {
    if (isReachedTarget || value < float(targetCount)) return;
    isReachedTarget = true;
    if (curTreasure) curTreasure->SetActive(true);
    PlayVibrationLater();
}

void EndlessZanCondition::OnStart() {
    EndlessCountConditionBase::OnStart();
    Listen(gamecore::GameEvent::Customer_Give_Zan, &BarConditionBase::OnCustomerGiveZan);
}

void EndlessFoodCountCondition::OnStart() {
    EndlessCountConditionBase::OnStart();
    Listen(gamecore::GameEvent::Food_Receive_Finished, &BarConditionBase::OnFoodReceive);
}

DEFINE_COMPONENT(ProcessBlink);
DEFINE_COMPONENT(EndlessCountConditionBase);
DEFINE_COMPONENT(EndlessZanCondition);
DEFINE_COMPONENT(EndlessFoodCountCondition);

}  // namespace gameplay
