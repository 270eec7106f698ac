/*
 * Takes one pot through a chain of steps kept in step_, beside the kit cooker's own curState.
 * Source taps raise the step until the third asks the kit to start, Cook runs the jar, the lid and
 * the stove in turn, and OnTap then opens the pot and hands out portions until RestoreMake returns
 * it to the first step. SetStep tells each change on the bus, and the source's pulse follows it
 * from there. Order matters in the lid and the jar too, because both leave delayed work behind
 * that a later call has to cancel.
 */
#include "stores/ChunJie/stations/pen_cai.h"

#include "stores/ChunJie/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/grade_visuals.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tween_plays.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace chunjie {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

namespace {

constexpr float kLidSeconds = 0.2f;  // the lid slides off, then it hides

// Portion numbers rise as the basin empties: a pot dish of grade 2 shows lv2_1 when opened and
// lv2_3 with one portion left.
std::string PortionPose(int portion) { return fmt::format("lv{}_{}", kit::Grade(kPenCai), portion); }

}  // namespace

// ---- The lid ----

void PenCaiGaiZi::OnStart() {
    // Each pot grade has its own rim: the lid slides to where that rim sits.
    auto* spots = object().Get<kit::KeShengJiPos>();
    // The grade is held between 1 and the number of spots: with three spots, grade 5 uses index 2
    // and grade 0 uses index 0. The empty check has to come first, since a clamp with its upper
    // bound below 1 is not valid.
    if (spots && moveAnim && !spots->positons.empty())
        moveAnim->to =
            spots->positons[size_t(std::clamp(kit::Grade(kPenCaiGuo), 1, int(spots->positons.size())) - 1)];
}

void PenCaiGaiZi::Entry() {
    // An earlier Exit may still have ExitFinished pending, which would hide the lid just after it
    // came back.
    CancelInvokes();
    object().SetActive(true);
    kit::PlayTween(fadeInAnim.get());
    kit::PlayTween(moveAnim.get());
}

void PenCaiGaiZi::Exit() {
    kit::PlayTween(fadeInAnim.get(), false, false);
    kit::PlayTween(moveAnim.get(), false, false);
    // The object stays active until the delay is over, or the slide off the pot would not be seen.
    Invoke(kLidSeconds, [this] { ExitFinished(); });
}

void PenCaiGaiZi::ExitFinished() {
    kit::StopTween(fadeInAnim.get());
    kit::StopTween(moveAnim.get());
    object().SetActive(false);
}

// ---- The sauce jar ----

void PenCaiAddJiangAnim::Entry() { StartRoutine(EntryProcess()); }

engine::Routine PenCaiAddJiangAnim::EntryProcess() {
    kit::PlayTween(moveAnim.get());
    kit::PlayTween(fadeAnim.get());
    kit::PlayTween(rotateAnim.get());
    // The move and the hover are both position tweens, so the hover waits until the jar has had a
    // quarter of a second to come in.
    co_await engine::Wait(0.25);
    SetShown(particle, true);
    kit::PlayTween(howerAnim.get());
}

void PenCaiAddJiangAnim::Exit() {
    if (howerAnim) howerAnim->SetEnabled(false);
    SetShown(particle, false);
    // It leaves from wherever its hovering took it.
    if (moveAnim) moveAnim->SetEndToCurrentValue();
    kit::PlayTween(moveAnim.get(), false, false);
    kit::PlayTween(fadeAnim.get(), false, false);
    kit::PlayTween(rotateAnim.get(), false, false);
}

void PenCaiAddJiangAnim::Reset() {
    // EntryProcess may still be in its wait, and would otherwise show the particles and start the
    // hover after the reset.
    StopAllRoutines();
    kit::StopTween(howerAnim.get());
    SetShown(particle, false);
    if (moveAnim) {
        // Exit overwrites the end of the move with the place where the jar hovered. Here y and z
        // go back to 59 and 0 for the next entry, while x is kept.
        moveAnim->to = {moveAnim->to.x, 59, 0};
        kit::StopTween(moveAnim.get());
    }
    kit::StopTween(fadeAnim.get());
    kit::StopTween(rotateAnim.get());
}

// ---- The source's pulse on the first level ----

void MakePenCaiHintAnim::OnStart() {
    if (!InLevelsUpTo(351)) return;
    // The comparison relies on the three waiting steps having the lowest values in the enum.
    FollowSteps<MakePenCaiStep>(
        GameEvent::Make_Pen_Cai_Step_Change,
        [](MakePenCaiStep step) { return step <= MakePenCaiStep::Wait_Src_3; }, [] { return true; });
}

// ---- The pot ----

kit::Recipe MakePenCai::Describe() const {
    return {
        .cookSeconds = kPenCaiSeconds,
        .burnSeconds = kBurnSeconds,
        .sounds = {.working = "audio|zheng_working", .done = "audio|zheng_done", .burnt = "audio|bbq_burnt"},
        .doneHook = "OnPenCaiDone"};
}

void MakePenCai::SetStep(MakePenCaiStep step) {
    // Stored before the event goes out, so a listener that asks curStep gets the new step.
    step_ = step;
    ExecHandlers(GameEvent::Make_Pen_Cai_Step_Change, step);
}

void MakePenCai::OnStart() {
    kit::HookOn(*this, GameEvent::NPC_Dian_Can, "OnNpcDianCan");
    kit::HearWith(*this, GameEvent::Tap_Src_Pen_Cai, &MakePenCai::OnNotifyTapSrc);
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &MakePenCai::RestoreMake);
    kit::HearWith(*this, GameEvent::Game_End, &MakePenCai::Freeze);
    Cooker::OnStart();
}

void MakePenCai::Bounce() {
    if (jiQiScaleAnim) jiQiScaleAnim->Play(1);
}

void MakePenCai::OnNotifyTapSrc() {
    // The step also serves as the index into layers, so this guard keeps it at 2 or below. On the
    // second tap step_ is 1: sheng2 is shown and the step becomes 2.
    if (step_ > MakePenCaiStep::Wait_Src_3) return;
    Bounce();
    const engine::Ref<engine::Object>* layers[] = {&sheng1, &sheng2, &sheng3};
    SetShown(*layers[int(step_)], true);
    if (step_ == MakePenCaiStep::Wait_Src_3)
        CheckFill();
    else
        SetStep(MakePenCaiStep(int(step_) + 1));
}

// The jar has 0.8 seconds and the lid 0.2 before cooking begins, so a cookTime of 10 makes the
// whole run 11 seconds. An instant cook takes 1.2.
engine::Routine MakePenCai::Cook(bool instant) {
    BeginMaking();
    SetStep(MakePenCaiStep::Making);
    if (addJiangAnim) addJiangAnim->Entry();
    co_await engine::Wait(0.8);

    if (addJiangAnim) addJiangAnim->Exit();
    if (gaiZi) gaiZi->Entry();
    Bounce();
    co_await engine::Wait(0.2);

    // The raw layers go only after the lid has had its time to slide on.
    for (auto* layer : {&sheng1, &sheng2, &sheng3}) SetShown(*layer, false);
    kit::PlayPose(luAnim, "cooking", {.loop = true, .speed = kStoveSpeed.Now()});
    kit::PlayOnce("audio|zheng_begin");
    StartWorkingSound();
    SetShown(smokeMake, true);
    if (instant) {
        ShowInstantEffect();
        co_await engine::Wait(0.2);
    } else {
        co_await engine::Wait(cookTime);
    }

    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    kit::PlayPose(luAnim, "standby");
    Bounce();
    SetStep(MakePenCaiStep::Done);
    MakeDone();
}

void MakePenCai::OnKaoHu() {
    // In the Hu step OnTap does nothing, so a burnt pot cannot be opened. A revive sets Done
    // again, and the next tap lifts the lid.
    Cooker::OnKaoHu();
    SetStep(MakePenCaiStep::Hu);
}

void MakePenCai::OnRevived() { SetStep(MakePenCaiStep::Done); }

void MakePenCai::OnTap() {
    // The first tap on a done pot only opens it, so emptying it takes four taps when each portion
    // finds a taker.
    if (!kit::CanCook()) return;
    switch (step_) {
        case MakePenCaiStep::Done:
            if (gaiZi) gaiZi->Exit();
            SetShown(shuAnim, true);
            kit::PlayPose(shuAnim, PortionPose(1), {.loop = true});
            if (daoJiShi) daoJiShi->Stop();
            // An open pot serves and never burns: the kit sees it as busy, so
            // no revive restarts its countdown.
            curState = kit::CommonMakeState::Making;
            SetStep(MakePenCaiStep::Keep_3);
            if (GameLogic::Is(&GameLogic::isAutoSend)) StartRoutine(AutoSendProcess());
            break;
        case MakePenCaiStep::Keep_3:
            // When nobody takes the portion, step and pose stay as they are and the next tap
            // offers the same one again.
            if (!TyeSendDonePenCai()) break;
            kit::PlayPose(shuAnim, PortionPose(2), {.loop = true});
            SetStep(MakePenCaiStep::Keep_2);
            break;
        case MakePenCaiStep::Keep_2:
            if (!TyeSendDonePenCai()) break;
            kit::PlayPose(shuAnim, PortionPose(3), {.loop = true});
            SetStep(MakePenCaiStep::Keep_1);
            break;
        case MakePenCaiStep::Keep_1:
            if (TyeSendDonePenCai()) RestoreMake();
            break;
        case MakePenCaiStep::Making: busySign.Show(*this, tapArea); break;
        default: break;
    }
}

bool MakePenCai::TyeSendDonePenCai() {
    // A portion refused earlier is still held and is used again; a new one is made only when none
    // is held.
    if (!curDonePenCai && portionPrefab) {
        engine::Object& portion = world().Instantiate(*portionPrefab, &object());
        portion.transform().SetLocalPosition(glm::vec3(0));
        portion.SetActive(false);
        curDonePenCai = engine::Ref<engine::Object>(&portion);
    }
    auto* portion = curDonePenCai ? curDonePenCai->Get<DonePenCai>() : nullptr;
    // The portion waits hidden in the pot: it is shown, and sent, only when
    // someone takes it, so that its flight starts on a shown portion and no
    // refusal is queued on one nobody can see.
    if (!portion || !portion->Recipient()) return false;
    curDonePenCai->SetActive(true);
    if (!portion->TrySendPenCai()) {
        curDonePenCai->SetActive(false);
        return false;
    }
    // The portion is on its way and no longer belongs to the pot. Letting go of it makes the next
    // call create another.
    curDonePenCai = {};
    return true;
}

engine::Routine MakePenCai::AutoSendProcess() {
    co_await engine::Wait(0.2);
    while (GameLogic::Is(&GameLogic::isAutoSend)) {
        // Going through OnTap keeps the steps and poses the same as for a player's taps. In rush
        // time with customers waiting, portions leave 0.2, 0.7 and 1.2 seconds after opening; a
        // refused one is tried again half a second later.
        if (GameLogic::Is(&GameLogic::isRushTimeStarted)) OnTap();
        co_await engine::Wait(0.5);
    }
}

void MakePenCai::RestoreMake() {
    Cooker::RestoreMake();
    SetStep(MakePenCaiStep::Wait_Src_1);
    for (auto* layer : {&sheng1, &sheng2, &sheng3}) SetShown(*layer, false);
    kit::ResetPose(shuAnim);
    SetShown(shuAnim, false);
    kit::PlayPose(luAnim, "standby");
    if (addJiangAnim) addJiangAnim->Reset();
    // A pot that was opened has already sent its lid away; one emptied with the lid still on
    // slides it off here.
    if (gaiZi && gaiZi->object().activeSelf()) gaiZi->Exit();
    // A bounce may have left the pot at another size.
    if (jiQiScaleAnim) jiQiScaleAnim->transform().SetLocalScale(1.0f);
}

// ---- Portions, the order and the source ----

std::string DonePenCai::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Pen_Cai); }

kit::OrderPlan NeedPenCai::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Pen_Cai), .price = kPenCaiPrice};
}

DEFINE_COMPONENT(PenCaiGaiZi);
DEFINE_COMPONENT(PenCaiAddJiangAnim);
DEFINE_COMPONENT(MakePenCaiHintAnim);
DEFINE_COMPONENT(MakePenCai);
DEFINE_COMPONENT(DonePenCai);
DEFINE_COMPONENT(NeedPenCai);
DEFINE_COMPONENT(SrcPenCai);

}  // namespace chunjie
