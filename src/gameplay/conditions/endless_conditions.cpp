/*
 * Runs the endless level's clock. Update drains timeLeft and OnFoodReceive refills it up to
 * timeLimit; at zero the clock calls ReviveOrLose, and OnRevive gives it time again. isTimeWillOut
 * is shared by these methods and marks that the warning has already started. The first counted
 * dish may also start the guide, which pauses the level until its callback resumes it.
 */
#include "gameplay/conditions/endless_conditions.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/guide_data.h"
#include "gamecore/level/stores.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/conditions/limit_conditions.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/script_localization.h"

#include <algorithm>
#include <memory>

namespace gameplay {

namespace {
constexpr std::string_view kTick = "audio|timer_click";
}

void EndlessTimeCondition::OnStart() {
    // timeLimit has to be set by now: a later write would move the ceiling but not fill the clock.
    timeLeft = timeLimit;
    Listen(gamecore::GameEvent::Revive_Endless_Time_Limit, &LevelConditionBase::OnReviveSuccess);
    // Answers level_flow::IsTimeRunOut, so at zero IsCounting turns false for the whole level.
    Listen(gamecore::GameEvent::Check_Level_Time_Run_Out, &EndlessTimeCondition::OnCheckLevelTimeRunOut);
    Listen(gamecore::GameEvent::Food_Receive_Finished, &EndlessTimeCondition::OnFoodReceive);
    Listen(gamecore::GameEvent::Game_End, &EndlessTimeCondition::OnNotifyGameEnd);
    ShowSeconds(timeTxt.get(), timeLeft);
    UpdateProcess();
}

void EndlessTimeCondition::Update() {
    // Once at zero the clock stays idle, so the expiry below happens once until a revive sets
    // timeLeft above zero again.
    if (timeLeft <= 0 || level_flow::HasEnded()) return;
    timeLeft -= float(world().clock().deltaTime);
    UpdateProcess();
    if (timeLeft <= 0) {
        kit::PlayOnce("audio|timer_over");
        // Shows a plain 0, since the last step usually takes timeLeft below it.
        ShowSeconds(timeTxt.get(), 0);
        ResetClockAnim();
        ReviveOrLose();
        return;
    }
    ShowSeconds(timeTxt.get(), timeLeft);
    // The warning runs from 3 s down to just above 0.5 s: at 3.2 s it is silent, at 2.9 s the tick
    // and the rocking start, at 0.4 s both stop.
    if (timeLeft > kWarningSeconds || timeLeft <= kWarningEndSeconds) {
        kit::StopSound(kTick);
        ResetClockAnim();
    } else if (!isTimeWillOut) {
        // Without this flag the loop would be stopped and started again on every frame of the
        // warning.
        isTimeWillOut = true;
        kit::StopSound(kTick);
        kit::PlayLooped(kTick);
        if (clockAnim) clockAnim->SetEnabled(true);
    }
}

void EndlessTimeCondition::UpdateProcess() {
    if (!process) return;
    if (timeLeft < 0) {
        process->fillAmount = 0;
        if (processLight) processLight->SetActive(false);
        return;
    }
    // Capped at a full bar, because a revive gives 10 s whatever the limit: with a limit of 8 the
    // ratio would be 1.25. A limit of zero gives an empty bar instead of a division by zero.
    float fill = timeLimit > 0 ? std::min(timeLeft / timeLimit, 1.0f) : 0;
    process->fillAmount = fill;
    if (processLight) {
        processLight->SetActive(true);
        // The light sits at the end of the filled part: a quarter of a bar 200 wide puts it at x =
        // 50.
        processLight->transform().SetLocalPosition({fill * process->rect()->sizeDelta().x, 0, 0});
    }
}

void EndlessTimeCondition::ResetClockAnim() { StopRocking(clockAnim.get()); }

bool EndlessTimeCondition::OnFoodReceive(const gamecore::EventPayload&) {
    // A dish that arrives after the end or at zero adds no time, so it cannot restart a clock that
    // has run out.
    if (!level_flow::IsCounting()) return false;
    CheckGuide();
    float addTime = 0;
    if (gamecore::GameLevel* level = level_flow::Level()) addTime = level->endlessFoodAddTime;
    // With a limit of 60, 57 s left and 5 s per dish, the clock goes to 60, not 62.
    timeLeft = std::min(timeLeft + addTime, timeLimit);
    // Back above the warning, so the next fall to 3 s must be able to start it again.
    if (timeLeft > kWarningSeconds) isTimeWillOut = false;
    if (addTimeAnim1) addTimeAnim1->Play(1);
    if (addTimeAnim2) addTimeAnim2->Play(1);
    return false;
}

bool EndlessTimeCondition::OnNotifyGameEnd(const gamecore::EventPayload&) {
    // Update returns early once the level has ended, so the rocking has to be stopped here.
    ResetClockAnim();
    return false;
}

void EndlessTimeCondition::OnRevive() {
    LevelConditionBase::OnRevive();
    // The bar is not redrawn here; the next Update does it, now that timeLeft is above zero.
    timeLeft = kReviveSeconds;
    ShowSeconds(timeTxt.get(), timeLeft);
    isTimeWillOut = false;
}

void EndlessTimeCondition::CheckGuide() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // Three stars on the first stall's endless level: the clock is known.
    if (isShowedGuide || data.GetGuideIdIsDone(kClockGuideId) ||
        data.GetLevelState(gamecore::AllStores().front().last) > 2)
        return;
    isShowedGuide = true;
    if (guideScaleAnim) guideScaleAnim->Restart();
    auto guide = std::make_shared<gamecore::GuideData>();
    guide->id = kClockGuideId;
    if (guideBtn) guide->target = &guideBtn->object();
    guide->eventType = gamecore::GuideEventType::Click;
    guide->tips = playerdata::ScriptLocalization::guide_endless_add_time();
    guide->tipsPos = {98, 320, 0};
    guide->isNeedHandAnim = true;
    guide->handAnimPos = {-130, 285, 0};
    guide->isPointToLeft = true;
    guide->isForceGuide = true;
    // The guide and the delayed call may outlast the widget, so both hold a Ref and test it before
    // use.
    engine::Ref<EndlessTimeCondition> self(this);
    guide->callBack = [self] {
        if (self) self->OnGuideFinished();
    };
    ExecHandlers(gamecore::GameEvent::Notify_Guide_In_Game, guide);
    Invoke(kGuidePauseDelay, [self] {
        if (self) self->PauseGameOnGuide();
    });
}

void EndlessTimeCondition::PauseGameOnGuide() {
    // A level that ended meanwhile stays running: paused, its customers would
    // stand at the counter and its result would never come.
    if (!level_flow::HasEnded()) level_flow::Pause();
}

void EndlessTimeCondition::OnGuideFinished() {
    level_flow::Resume();
    if (guideScaleAnim) guideScaleAnim->SetEnabled(false);
    // The tween may be switched off in mid-swing, so the scale is put back by hand.
    if (timeTxt) timeTxt->transform().SetLocalScale(1);
}

DEFINE_COMPONENT(EndlessTimeCondition);
DEFINE_COMPONENT(EndlessCustomerCondition);

}  // namespace gameplay
