/*
 * Cuts grass jelly in batches and lets the cups take toppings, be served or be thrown away. The
 * board runs one cutting routine for the picture and a second one beside it for the chopping
 * sound; Finish ends the sound, fills the places and plays the done sound. Topping taps arrive as
 * events and go from cup to cup until one accepts. A cup keeps no separate record of its toppings:
 * the pictures that are shown are its state, and its options are read from them.
 */
#include "stores/DanZai/stations/shao_xian_cao.h"

#include "stores/DanZai/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace danzai {
namespace GameEvent = gamecore::GameEvent;

constexpr std::string_view kChopSound = "audio|qie_cai";

// ---- The board ----

kit::BatchPlan MakeShaoXianCao::Describe() const {
    return {.dish = gamecore::FoodType::ShaoXianCao,
            .places = kJellyCupCount,
            .order = kit::SlotOrder::MiddleFirst,
            .seconds = kCutSeconds,
            .done = "audio|shala_done",
            .effectAt = {-1.8f, 57.3f, 0},
            .doneHook = "OnShaoXianCaoDone",
            .hookEachDish = true};
}

void MakeShaoXianCao::OnCreate() {
    BatchStation::OnCreate();
    // The clip names carry the grade of the board, such as lv2_standby and lv2_cooking1 for digit
    // 2. They are built here because OnStart already plays the standby clip.
    std::string set = "lv" + kit::GradeDigit(kCaiBan);
    standbyAnimName = set + "_standby";
    makeAnimName1 = set + "_cooking1";
    makeAnimName2 = set + "_cooking2";
    makeAnimName3 = set + "_cooking3";
    resetAnimName = set + "_guiwei";
}

void MakeShaoXianCao::OnStart() {
    BatchStation::OnStart();
    kit::AnswerWith(*this, GameEvent::Tap_Src_Dou_Dou, &MakeShaoXianCao::OnNotifyTapSrcDouDou);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Zhen_Zhu, &MakeShaoXianCao::OnNotifyTapSrcZhenZhu);
    kit::PlayPose(skeletonAnim, standbyAnimName);
}

bool MakeShaoXianCao::OnNotifyTapSrcDouDou() { return AddToFirstCup(&DoneShaoXianCao::AddDouDou); }
bool MakeShaoXianCao::OnNotifyTapSrcZhenZhu() { return AddToFirstCup(&DoneShaoXianCao::AddZhenZhu); }

// The member pointer picks the topping, so beans and pearls share one search. Hidden places and
// places without a cup are passed over, and a cup that already has the topping refuses, which
// moves the search to the next one.
bool MakeShaoXianCao::AddToFirstCup(bool (DoneShaoXianCao::*add)()) {
    for (auto& place : itemRoots) {
        if (!place || !place->activeSelf()) continue;
        auto* cup = place->GetInChildren<DoneShaoXianCao>();
        if (cup && (cup->*add)()) return true;
    }
    return false;
}

// A makeTime of 7 gives 0.4 seconds and one of 5 about 0.29; one of 3 would give 0.17 and is held
// at 0.2.
float MakeShaoXianCao::ChopInterval() const { return std::max(0.2f, makeTime * 0.4f / 7); }

engine::Routine MakeShaoXianCao::PlayQieAudio() {
    // Twenty chops last at least 8/7 of makeTime, for instance 8 seconds against 7, so the sound
    // does not run dry before the cutting ends. It is StopChopping that ends it.
    for (int i = 0; i < kChops; ++i) {
        kit::PlayOnce(kChopSound);
        co_await engine::Wait(ChopInterval());
    }
}

void MakeShaoXianCao::StartChopping() { qieCaiAudioRoutine = StartRoutine(PlayQieAudio()); }

void MakeShaoXianCao::StopChopping() {
    // Reset and OnGameEnd come here too, whether or not a batch is being cut. Clearing the handle
    // keeps a finished routine from being stopped a second time.
    StopRoutine(qieCaiAudioRoutine);
    qieCaiAudioRoutine = {};
    kit::StopSound(kChopSound);
}

// Three stages of a third of the cutting time each; the clips play so that
// each stage's clip runs 7 / makeTime times as fast as at the first grade.
engine::Routine MakeShaoXianCao::Making() {
    StartChopping();
    for (const std::string* stage : {&makeAnimName1, &makeAnimName2, &makeAnimName3}) {
        // With a makeTime of 5 each clip runs at 1.4 times its speed for about 1.67 seconds. It
        // loops, so the cleaver keeps moving until the next stage takes over.
        kit::PlayPose(skeletonAnim, *stage, {.loop = true, .speed = 7 / makeTime});
        co_await engine::Wait(makeTime / 3);
    }
    Finish(false);
}

engine::Routine MakeShaoXianCao::DoMakeInstant() {
    StartChopping();
    kit::PlayPose(skeletonAnim, makeAnimName1, {.loop = true, .speed = kInstantCutSpeed});
    // The wait is no longer than the shortest chop interval; at a makeTime of 7 the second chop
    // would come after 0.4 seconds, so just one is heard.
    co_await engine::Wait(kInstantCutSeconds);
    Finish(true);
}

void MakeShaoXianCao::Finish(bool instant) {
    StopChopping();
    kit::PlayPose(skeletonAnim, resetAnimName);
    Fill(instant);
    kit::PlayOnce(plan.done);
}

void MakeShaoXianCao::Reset() {
    BatchStation::Reset();
    StopChopping();
    kit::PlayPose(skeletonAnim, standbyAnimName);
}

void MakeShaoXianCao::OnGameEnd() {
    BatchStation::OnGameEnd();
    StopChopping();
}

// ---- A cup ----

std::string DoneShaoXianCao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Shao_Xian_Cao);
}

void DoneShaoXianCao::OnStart() {
    DoneBase::OnStart();
    for (auto* part : {&xianChaoDone, &guanZi, &shuiLiuParticle}) SetShown(*part, true);
}

void DoneShaoXianCao::Reset() {
    DoneBase::Reset();
    // Hiding both pictures is what makes the cup plain again, since GetConfig and Add look at
    // nothing else.
    SetShown(douDou, false);
    SetShown(zhenZhu, false);
}

// The jelly flies to the customer without its cup and its pouring stream.
void DoneShaoXianCao::OnTap() {
    // TrySendFood runs only if the cup may be tapped. When nobody takes the jelly, the cup stays
    // as it was and can be tapped again.
    if (!CanTap() || !TrySendFood()) return;
    SetCanTap(false);
    for (auto* part : {&guanZi, &shuiLiuParticle}) {
        if (*part) world().Destroy(**part);
        *part = {};
    }
}

// A plain cup stays; one with a topping can go to the bin.
void DoneShaoXianCao::OnDoubleTap() {
    if (!CanTap() || (!kit::Shown(douDou) && !kit::Shown(zhenZhu))) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

// The order must follow the fields of ShaoXianCaoOptions, beans before pearls. Both are bool, so a
// swap would compile and match the wrong orders.
ShaoXianCaoConfig DoneShaoXianCao::GetConfig() const { return {kit::Shown(douDou), kit::Shown(zhenZhu)}; }

bool DoneShaoXianCao::Add(const engine::Ref<engine::Object>& topping) {
    // This refusal sends AddToFirstCup on to the next cup, so a second tap on the beans fills the
    // second cup.
    if (kit::Shown(topping)) return false;
    PlayNormalAddAnim(addAnimRoot.get());
    SetShown(topping, true);
    kit::PlayOnce("audio|add_pei_liao");
    return true;
}

// ---- The ordered grass jelly ----

std::string NeedShaoXianCao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Shao_Xian_Cao);
}

float NeedShaoXianCao::DishPrice() const { return kJellyPrice; }

std::vector<kit::MarkedOption> NeedShaoXianCao::Marks() const {
    // With both toppings a jelly comes to 5 + 2 + 2 = 9 at the first grade and 5 + 10 + 10 = 25 at
    // the third.
    return {{config.haveDouDou, &douDou, kBeansPrice.Now()},
            {config.haveZhenZhu, &zhenZhu, kPearlsPrice.Now()}};
}

DEFINE_COMPONENT(MakeShaoXianCao);
DEFINE_COMPONENT(DoneShaoXianCao);
DEFINE_COMPONENT(NeedShaoXianCao);
DEFINE_COMPONENT(SrcZhenZhu);
DEFINE_COMPONENT(SrcDouDou);

}  // namespace danzai
