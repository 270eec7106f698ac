/*
 * Each condition holds a counter that play runs down and OnRevive fills again. OnStart copies the
 * limit into it, so the limit has to be set before then. The clock falls frame by frame in Update,
 * while the customer counters fall on entry and exit events. At zero, either one passes the result
 * of CheckOnLimitResourceEmpty to OnLimitSpent.
 */
#include "gameplay/conditions/limit_conditions.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>
#include <string>

namespace gameplay {

namespace {

constexpr std::string_view kTick = "audio|timer_click";

void SetCustomerEntryPaused(bool paused) {
    if (GameLogic* game = GameLogic::current()) game->isPauseCustomerEntry = paused;
}

}  // namespace

void ShowSeconds(engine::Text* text, float seconds) {
    // Rounding up keeps "0" for a spent clock: 9.2 shows "10" and 0.3 still shows "1".
    if (text) text->SetText(std::to_string(int(std::ceil(std::max(seconds, 0.0f)))));
}

void StopRocking(effects::RotateRange* clock) {
    if (!clock) return;
    clock->SetEnabled(false);
    clock->transform().SetLocalEulerAngles({0, 0, 0});
}

void TimeLimitCondition::OnStart() {
    timeLeft = timeLimit;
    Listen(gamecore::GameEvent::Revive_Time_Limit, &LevelConditionBase::OnReviveSuccess);
    Listen(gamecore::GameEvent::Check_Level_Time_Run_Out, &TimeLimitCondition::OnCheckLevelTimeRunOut);
    ShowSeconds(timeTxt.get(), timeLeft);
}

void TimeLimitCondition::Update() {
    // A spent clock stays at or below zero, so this test keeps OnLimitSpent from firing again
    // until OnRevive refills the time.
    if (timeLeft <= 0 || level_flow::HasEnded()) return;
    timeLeft -= float(world().clock().deltaTime);
    if (timeLeft <= 0) {
        kit::PlayOnce("audio|timer_over");
        ShowSeconds(timeTxt.get(), 0);
        StopRocking(clockAnim.get());
        OnLimitSpent(CheckOnLimitResourceEmpty());
        return;
    }
    ShowSeconds(timeTxt.get(), timeLeft);
    // Each flag lets its step run once per countdown. If a long frame jumps from 11 to 0.4, this
    // branch still goes first, and the tick is stopped on a later frame.
    if (timeLeft <= kWarningSeconds && !isTimeWillOut) {
        isTimeWillOut = true;
        kit::PlayLooped(kTick);
        if (clockAnim) clockAnim->SetEnabled(true);
    } else if (timeLeft <= kWarningEndSeconds && !isTimeWillOutShort) {
        isTimeWillOutShort = true;
        kit::StopSound(kTick);
    }
}

void TimeLimitCondition::OnRevive() {
    LimitConditionBase::OnRevive();
    timeLeft = kReviveSeconds;
    ShowSeconds(timeTxt.get(), timeLeft);
    isTimeWillOut = false;
    isTimeWillOutShort = false;
}

void CustomerLimitCondition::OnStart() {
    Listen(gamecore::GameEvent::Customer_Entry_Start, &CustomerLimitCondition::OnCustomerEntryStart);
    Listen(gamecore::GameEvent::Customer_Exit_Start, &CustomerLimitCondition::OnCustomerExitStart);
    Listen(gamecore::GameEvent::Revive_Customer_Limit, &CustomerLimitCondition::OnNotifyRevive);
    entryLeft = exitLeft = customerLimit;
    UpdateEntryLeftText();
}

void CustomerLimitCondition::OnDestroy() {
    CancelInvokes();
    LimitConditionBase::OnDestroy();
}

bool CustomerLimitCondition::OnCustomerEntryStart(const gamecore::EventPayload&) {
    // With a limit of 5, the fifth customer to set off brings this to 0 and stops further entries.
    if (--entryLeft <= 0) SetCustomerEntryPaused(true);
    // The number changes as the customer arrives, not as it sets off.
    engine::Ref<CustomerLimitCondition> self(this);
    // The text reads entryLeft when the delay ends. With 5 left and entries at 0 s and 1 s, it
    // shows 3 at 2 s and still 3 at 3 s.
    Invoke(kEntryTextDelay, [self] {
        if (self) self->UpdateEntryLeftText();
    });
    return false;
}

bool CustomerLimitCondition::OnCustomerExitStart(const gamecore::EventPayload&) {
    if (--exitLeft > 0 || level_flow::HasEnded()) return false;
    isPass = CheckOnLimitResourceEmpty();
    OnLimitSpent(isPass);
    return false;
}

void CustomerLimitCondition::UpdateEntryLeftText() {
    bool coming = entryLeft > 0;
    if (entryLeftTxt) {
        entryLeftTxt->SetText(std::to_string(std::max(entryLeft, 0)));
        entryLeftTxt->object().SetActive(coming);
    }
    if (entryLeftCaption) entryLeftCaption->object().SetActive(coming);
    if (allHereCaption) allHereCaption->object().SetActive(!coming);
}

void CustomerLimitCondition::OnRevive() {
    LimitConditionBase::OnRevive();
    // Entry was paused when the last allowed customer set off, so it must be reopened or the
    // revive's customers could not come.
    SetCustomerEntryPaused(false);
    entryLeft = exitLeft = kReviveCustomers;
    UpdateEntryLeftText();
}

DEFINE_COMPONENT(TimeLimitCondition);
DEFINE_COMPONENT(CustomerLimitCondition);

}  // namespace gameplay
