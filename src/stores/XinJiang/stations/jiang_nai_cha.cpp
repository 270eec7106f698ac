/*
 * Fills milk-tea cups in one timed routine that also drives the pourer's tweens. Normal and
 * instant making both run Fill, which brings the pourer in, plays the cup's clip, sends the pourer
 * out and puts a finished cup in place. The clip names, fill time and pourer speed are read from
 * the grades when a machine is created, and Fill relies on them. Reset returns the pourer to its
 * start at once, for a restored machine and for the end of the level.
 */
#include "stores/XinJiang/stations/jiang_nai_cha.h"

#include "stores/XinJiang/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/tween_plays.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace xinjiang {
namespace GameEvent = gamecore::GameEvent;
using engine::SetShown;

// ---- The pourer ----

std::vector<engine::Tween*> JiangNaiChaJi::Moves() const {
    // A tween that is not set stays in the list as null, which is why Reset tests each one before
    // calling it. The bob is left out, as it has its own start and stop.
    return {tweenMove.get(), tweenRotate.get(), tweenFade.get()};
}

void JiangNaiChaJi::Entry() {
    for (engine::Tween* tween : Moves()) kit::PlayTween(tween, true, false);
}

void JiangNaiChaJi::OnStart() {
    // The fade ends the entry; on the way out it ends the exit, which starts no bob.
    if (tweenFade)
        tweenFade->OnFinished(*this, [this] {
            if (tweenFade->forward()) EntryFinished();
        });
}

void JiangNaiChaJi::EntryFinished() {
    if (!tweenUpDown) return;
    tweenUpDown->SetEnabled(true);
    tweenUpDown->Restart();
}

// The bob is switched off before the slide out begins, so the two position tweens do not run
// together.
void JiangNaiChaJi::Exit() {
    if (tweenUpDown) tweenUpDown->SetEnabled(false);
    for (engine::Tween* tween : Moves()) kit::PlayTween(tween, false, false);
}

// Unlike Exit, this plays nothing: each tween jumps to its start and stays disabled until the next
// Entry.
void JiangNaiChaJi::Reset() {
    if (tweenUpDown) tweenUpDown->SetEnabled(false);
    for (engine::Tween* tween : Moves()) {
        if (!tween) continue;
        tween->Seek(0);
        tween->SetEnabled(false);
    }
}

// ---- The station ----

kit::StationPlan MakeJiangNaiCha::Describe() const {
    return {.dish = gamecore::FoodType::JiangNaiCha,
            .slotsItem = kJiangNaiChaJi,
            .order = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Jiang_Nai_Cha)};
}

void MakeJiangNaiCha::OnGameEnd() {
    // The station passes the end of the level on to its machines, whose pourers and streams it
    // does not touch itself.
    DispenserStation::OnGameEnd();
    for (MakeJiangNaiChaItem* machine : CookersOf<MakeJiangNaiChaItem>()) machine->OnGameEnd();
}

// ---- One dispenser ----

void MakeJiangNaiChaItem::OnCreate() {
    // Grade 2 gives "naicha2_standby", "naicha2_cooking" and "naicha2_done". All names and times
    // are set before the base's OnCreate, so whatever it starts finds them ready.
    std::string cup = "naicha" + std::to_string(int(kCupGrade.Now()));
    beiZiStandbyAnimName = cup + "_standby";
    beiZiDaoAnimName = cup + "_cooking";
    beiZiDoneAnimName = cup + "_done";
    fillAnimTime = kPourSeconds.Now();
    animTimeScale = kPourerSpeed.Now();
    DispenserMachine::OnCreate();
}

kit::Recipe MakeJiangNaiChaItem::Describe() const { return {.cookSeconds = kPourSeconds}; }

JiangNaiChaJi* MakeJiangNaiChaItem::Pourer() const {
    return jiQiAnimation ? jiQiAnimation->Get<JiangNaiChaJi>() : nullptr;
}

engine::Routine MakeJiangNaiChaItem::Making() { return Fill(false); }
engine::Routine MakeJiangNaiChaItem::DoMakeInstant() { return Fill(true); }

// The pourer comes in, the tea runs for the fill time (not at all with the
// instant-make prop), the pourer goes back and the full cup stands.
engine::Routine MakeJiangNaiChaItem::Fill(bool instant) {
    // Both marks change before the first wait, so the machine already counts as busy while the
    // pourer is coming in.
    isCanFill = false;
    curState = kit::CommonMakeState::Making;
    SetShown(jiQiAnimation, true);
    if (JiangNaiChaJi* pourer = Pourer()) pourer->Entry();
    // A faster pourer needs a shorter wait: 0.2 seconds at grade 1, about 0.09 at grade 3, where
    // the speed is 2.33.
    co_await engine::Wait(0.2 / animTimeScale);

    StopWorkingSound();
    workingSound = kit::PlayOnce("audio|pour_water");
    SetShown(beiZiAnim, true);
    // The clip's speed falls as the fill time grows, about 0.26 for 7 seconds and 0.61 for 3, so
    // the cup fills in step with the grade.
    kit::PlayPose(beiZiAnim, beiZiDaoAnimName, {.speed = 1.83f / fillAnimTime});
    // The instant way saves just the fill time. The two waits for the pourer remain, about 0.4
    // seconds together at grade 1.
    if (instant) {
        ShowInstantEffect();
    } else {
        SetShown(shuiLiuParticle, true);
        co_await engine::Wait(fillAnimTime);
    }
    if (JiangNaiChaJi* pourer = Pourer()) pourer->Exit();
    kit::PlayPose(beiZiAnim, beiZiDoneAnimName);
    SetShown(shuiLiuParticle, false);
    co_await engine::Wait(0.2 / animTimeScale);

    StopWorkingSound();
    kit::PlayOnce("audio|make_drink_done");
    // MakeDone runs whether or not a cup was made; the level's hook needs the cup and is skipped
    // without one.
    engine::Object* cup = PutIn(doneItemPrefab);
    kit::ResetClips(beiZiAnim, false);
    MakeDone();
    if (cup) kit::Hook("OnJiangNaiChaDone", *this, cup);
}

void MakeJiangNaiChaItem::RestoreMake() {
    // The cooker's reset, not the dispenser's: the pourer puts itself back below, and the
    // dispenser's resting pose would fight it.
    Cooker::RestoreMake();  // NOLINT(bugprone-parent-virtual-call)
    // The resting cup has to be shown and posed again here, because a finished Fill has reset its
    // clips.
    SetShown(beiZiAnim, true);
    kit::PlayPose(beiZiAnim, beiZiStandbyAnimName);
    SetShown(shuiLiuParticle, false);
    if (JiangNaiChaJi* pourer = Pourer()) pourer->Reset();
}

// Puts back the pourer and the stream only; the cup and the making state stay as they are.
void MakeJiangNaiChaItem::OnGameEnd() {
    if (JiangNaiChaJi* pourer = Pourer()) pourer->Reset();
    SetShown(shuiLiuParticle, false);
}

// ---- The cup ----

std::string DoneJiangNaiCha::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Jiang_Nai_Cha);
}

kit::OrderPlan NeedJiangNaiCha::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Jiang_Nai_Cha),
            .price = kMilkTeaPrice,
            .counter = "Make_Many_JiangNaiCha"};
}

DEFINE_COMPONENT(JiangNaiChaJi);
DEFINE_COMPONENT(MakeJiangNaiCha);
DEFINE_COMPONENT(MakeJiangNaiChaItem);
DEFINE_COMPONENT(DoneJiangNaiCha);
DEFINE_COMPONENT(NeedJiangNaiCha);

}  // namespace xinjiang
