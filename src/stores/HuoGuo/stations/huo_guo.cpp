/*
 * Cooks hotpot directly in the pot it is served from, so plate and cooker are one object. The
 * station offers ingredient taps to its waiting pots, and a pot accepts one when its curStep
 * matches. The steps run from soup base to greens, cooking, stove and done, with Hu for a pot that
 * burnt waiting for its stove. Two routines, Cooking and OnStove, carry the timed stretches and
 * advance curStep at their end. Reset, OnGameEnd and OnDestroy stop whatever is still running.
 */
#include "stores/HuoGuo/stations/huo_guo.h"

#include "stores/HuoGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/touchable.h"
#include "gameplay/running/game_logic.h"

#include "actions/appearance_actions.h"
#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace huoguo {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
using Step = DoneHuoGuoStep;

// ---- The station ----

kit::StationPlan MakeHuoGuo::Describe() const {
    // Places and plates use the same item, because the pots are the plates here.
    return {.dish = gamecore::FoodType::HuoGuo,
            .slotsItem = kHuoGuoPan,
            .plates = &doneItemsRoot,
            .platesItem = kHuoGuoPan,
            .refillEvent = std::string(GameEvent::Request_Fill_HuoGuo_Pan)};
}

// The list is filled before the base runs, so the base already finds the places there. An empty
// holder still adds a null entry, which keeps the indexes in step with doneItemsRoot.
void MakeHuoGuo::OnCreate() {
    places.clear();
    for (auto& holder : doneItemsRoot) places.emplace_back(holder ? &holder->object() : nullptr);
    Station::OnCreate();
}

std::vector<DoneHuoGuo*> MakeHuoGuo::Pots() const { return kit::WaitingPlates<DoneHuoGuo>(doneItemsRoot); }

void MakeHuoGuo::OnStart() {
    Station::OnStart();
    // An ingredient no pot takes is used up without effect.
    kit::FeedFirst(*this, GameEvent::Tap_Src_Huo_Guo_Di, &MakeHuoGuo::Pots, &DoneHuoGuo::AddGuoDi);
    // AddCai and its fellows answer false unless the pot is at the right step. With one pot
    // cooking and another holding just its soup base, greens belong to the second.
    kit::FeedFirst(*this, GameEvent::Tap_Src_Huo_Guo_Cai, &MakeHuoGuo::Pots, &DoneHuoGuo::AddCai);
    kit::FeedFirst(*this, GameEvent::Tap_Src_Huo_Guo_Deng, &MakeHuoGuo::Pots, &DoneHuoGuo::AddDeng);
    kit::FeedFirst(*this, GameEvent::Tap_Src_Huo_Guo_You_Die, &MakeHuoGuo::Pots, &DoneHuoGuo::AddYouDie);
    kit::FeedFirst(*this, GameEvent::Tap_Src_Huo_Guo_Mian, &MakeHuoGuo::Pots, &DoneHuoGuo::AddMian);
}

void MakeHuoGuo::OnGameEnd() {
    for (DoneHuoGuo* pot : Pots()) pot->OnGameEnd();
}

// ---- One pot ----

std::string DoneHuoGuo::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_HuoGuo); }

void DoneHuoGuo::OnStart() {
    HeldPlate::OnStart();
    SetUp();
}

// Called from OnStart and from AddGuoDi, so a pot that gets its soup base before its start is
// still ready. The flag keeps the handlers and taps from being bound twice.
void DoneHuoGuo::SetUp() {
    if (isStartCalled) return;
    isStartCalled = true;
    engine::Ref<DoneHuoGuo> self(this);
    auto revive = [self](const gamecore::EventPayload&) { return self && self->CheckRestoreState(); };
    AddHandler(GameEvent::Revive_No_Kao_Hu, revive);
    AddHandler(GameEvent::Revive_No_Abandon, revive);
    kit::BindTaps(guoTapItem, *this, &DoneHuoGuo::OnTap, &DoneHuoGuo::OnDoubleTap);
    makeHuoGuo = engine::Ref<MakeHuoGuo>(object().GetInParent<MakeHuoGuo>());
    // The resting place must be read before OnStove moves the pot to the stove, since Reset puts
    // it back here.
    if (guoAnim) guoOriPos = guoAnim->transform().localPosition();
    cookTime = kHotpotSeconds.Now();
    skeletonTimeScale = kHotpotSpeed.Now();
    InitSkeletonAnimName();
    animNode = std::make_unique<actions::CCNode>();
    coverNode = std::make_unique<actions::CCNode>();
}

// Builds clip names from two grades. Soup base grade 3 with greens grade 2 gives
// "hong_guo2_cooking", while soup base grade 1 with the same greens gives "bai_guo2_cooking".
void DoneHuoGuo::InitSkeletonAnimName() {
    std::string pot =
        (kit::Grade(kHuoGuoDiLiao) == 3 ? "hong_guo" : "bai_guo") + std::to_string(kit::Grade(kHuoGuoCai));
    cookStartAnim = pot + "_cooking";
    cookDoneAnim = pot + "_done";
    huAnim = pot + "_hu";
    shangCaiAnim = pot + "_shangcai";
}

// Without a station above the pot, the level is simply not told.
void DoneHuoGuo::Hook(std::string_view hook, engine::Object* about) {
    if (makeHuoGuo) kit::Hook(hook, *makeHuoGuo, about);
}

bool DoneHuoGuo::AddGuoDi() {
    if (curStep != Step::Wait_Guo_Di) return false;
    SetUp();
    curStep = Step::Wait_Cai;
    SetShown(guoDi, true);
    if (guoStaticScaleAnim) guoStaticScaleAnim->Play(1);
    kit::PlayOnce("audio|add_pei_liao");
    Hook("OnHuoGuoDiDone");
    return true;
}

bool DoneHuoGuo::AddCai() {
    if (curStep != Step::Wait_Cai) return false;
    kit::PlayOnce("audio|add_pei_liao");
    // The step changes before the routine starts, so a second tap on the greens is refused at
    // once.
    curStep = Step::Zhu;
    StartRoutine(Cooking());
    return true;
}

// Normal cooking takes 0.2 seconds plus cookTime, so a cookTime of 5 means 5.2 in all. Instant
// cooking keeps just the 0.2. The clip speed does not shorten cookTime.
engine::Routine DoneHuoGuo::Cooking() {
    if (cookStartAnim.empty() || cookDoneAnim.empty()) InitSkeletonAnimName();
    SetShown(guoStatic, false);
    kit::PlayPose(guoAnim, cookStartAnim, {.loop = true, .speed = skeletonTimeScale});
    if (guoScaleAnim) guoScaleAnim->Play(1);
    kit::PlayOnce("audio|zhu_begin");
    co_await engine::Wait(0.2);

    // Read after the pause, so instant cooking that is switched on within those 0.2 seconds still
    // counts for this pot.
    if (GameLogic::Is(&GameLogic::isInstantMake)) {
        if (instantEffect) world().Instantiate(*instantEffect, &object());
    } else {
        SetShown(smokeMake, true);
        makeWorkingAudioIdx = kit::PlayLooped("audio|zhu_working");
        co_await engine::Wait(cookTime);
    }

    // Must come before the countdown, because KaoHuLe remembers the current step as the one a
    // revive returns to.
    curStep = Step::Wait_Deng;
    kit::PlayPose(guoAnim, cookDoneAnim, {.loop = true, .speed = skeletonTimeScale});
    StartCountdown();
    if (guoScaleAnim) guoScaleAnim->Play(1);
    kit::PlayOnce("audio|zhu_done");  // the cooking loop plays on until the stove
    Hook("OnHuoGuoZhuDone");
}

// Used when cooking ends and again on a revive. Without a countdown object the pot cannot burn.
void DoneHuoGuo::StartCountdown() {
    if (daoJiShi) daoJiShi->BurnAfter(kHotpotBurnSeconds, *this, &DoneHuoGuo::KaoHuLe);
}

bool DoneHuoGuo::AddDeng() {
    if (curStep != Step::Wait_Deng) return false;
    curStep = Step::Add_Deng;
    StartRoutine(OnStove());
    return true;
}

engine::Routine DoneHuoGuo::OnStove() {
    // The burn timer stops as soon as the stove is accepted, so the pot cannot burn halfway
    // through being placed.
    if (daoJiShi) daoJiShi->Stop();
    SetShown(smokeMake, false);
    SetShown(smokeDone, true);
    SetShown(pan, true);
    kit::StopSound(makeWorkingAudioIdx);
    makeWorkingAudioIdx = 0;
    auto* cover = dengCover ? dengCover->Get<engine::Image>() : nullptr;
    if (GameLogic::Is(&GameLogic::isInstantMake)) {
        if (guoAnim) guoAnim->transform().SetLocalPosition({0, 0, 0});
        kit::PlayClip(dengAnim, "standby", {.loop = true});
        if (instantEffect) world().Instantiate(*instantEffect, &object());
        if (cover) cover->SetColor(engine::Color::White());
    } else {
        // Times are divided by the speed, which must be above zero. At speed 2 the slide takes
        // 0.15 seconds and the fade 0.3, together 0.45 instead of 0.9.
        float s = skeletonTimeScale;
        animNode->StopAllActions();
        animNode->CombineGameObject(guoAnim.get());
        animNode->RunAction(std::make_shared<actions::CCMoveTo>(0.3f / s, actions::CCPoint(0, 0)));
        kit::PlayClip(dengAnim, "fangzhi", {.speed = s});
        kit::QueueClip(dengAnim, "standby", true);
        co_await engine::Wait(0.3 / s);
        if (cover) {
            // The cover starts fully transparent so that the fade has its whole range to cross.
            // The instant branch sets it to opaque white directly.
            cover->SetColor({1, 1, 1, 0});
            coverNode->StopAllActions();
            coverNode->CombineGameObject(dengCover.get());
            coverNode->RunAction(std::make_shared<actions::CCFadeTo>(0.6f / s, uint8_t(255)));
        }
        co_await engine::Wait(0.6 / s);
    }

    // Set after the waits, so tofu skin and noodles are refused until the pot stands on its stove.
    curStep = Step::Done;
    kit::SetTouchable(guoAnim, true);
    kit::PlayPose(guoAnim, shangCaiAnim, {.loop = true});
    Hook("OnHuoGuoDengDone", guoTapItem ? &guoTapItem->object() : &object());
    if (tapItem) tapItem->ResetTapState();
    if (guoTapItem) guoTapItem->ResetTapState();
}

// The flag and the shown part change together, so the config matches what is on the pot. A second
// helping of the same part is refused because the part is already shown.
bool DoneHuoGuo::AddOption(const engine::Ref<engine::Object>& part, bool& option) {
    if (curStep != Step::Done || kit::Shown(part)) return false;
    option = true;
    SetShown(part, true);
    PlayNormalAddAnim(nullptr, 1);
    return true;
}

void DoneHuoGuo::KaoHuLe() {
    kit::StopSound(makeWorkingAudioIdx);
    makeWorkingAudioIdx = 0;
    makeBurntAudioIdx = kit::PlayOnce("audio|bbq_burnt");
    SetShown(smokeMake, false);
    SetShown(smokeDone, false);
    SetShown(smokeHu, true);
    kit::PlayPose(guoAnim, huAnim);
    kit::SetTouchable(guoAnim, true);
    if (guoAnim) ExecHandlers(GameEvent::Kao_Hu_Le, guoAnim.get());
    // Saved before Hu overwrites it. The countdown runs in Wait_Deng, so that is the step
    // remembered here.
    preKaoHuStep = curStep;
    curStep = Step::Hu;
}

// A burnt pot first goes back to its earlier step and then falls through to the second test, which
// gives it a fresh countdown. A pot that has not burnt but is waiting for its stove also has its
// time restarted. The result is false in either case and does not tell whether a pot was restored.
bool DoneHuoGuo::CheckRestoreState() {
    if (curStep == Step::Hu) {
        curStep = preKaoHuStep;
        kit::PlayPose(guoAnim, cookDoneAnim, {.loop = true, .speed = skeletonTimeScale});
        SetShown(smokeHu, false);
        SetShown(smokeDone, true);
        kit::StopSound(makeBurntAudioIdx);
        makeBurntAudioIdx = 0;
        kit::StopSound(makeWorkingAudioIdx);
        makeWorkingAudioIdx = kit::PlayLooped("audio|zhu_working");
    }
    if (curStep == Step::Wait_Deng) StartCountdown();
    return false;
}

// While the pot cooks or the stove is being placed, a tap shows the busy sign. At other steps the
// plate's usual tap handling applies.
void DoneHuoGuo::OnTap() {
    if (CanTap() && (curStep == Step::Zhu || curStep == Step::Add_Deng))
        busySign_.Show(*this, guoTapItem);
    else
        HeldPlate::OnTap();
}

void DoneHuoGuo::OnDoubleTap() {
    // An empty pot ignores the double tap, so its sounds, timer and handlers stay untouched.
    if (!CanTap() || !HasFood()) return;
    StopSounds();
    if (daoJiShi) daoJiShi->Stop();
    // Off the bus before the bin takes it: a revive must not touch a pot on its way out.
    RemoveAllHandler();
    HeldPlate::OnDoubleTap();
}

void DoneHuoGuo::Reset() {
    HeldPlate::Reset();
    // Stopped early, because a suspended Cooking or OnStove could otherwise resume later and
    // advance curStep on an emptied pot.
    StopAllRoutines();
    CheckAutoSendProcess();
    // The move and the fade must end before the position and cover colour are put back below, or
    // they would go on changing them.
    if (animNode) animNode->StopAllActions();
    if (coverNode) coverNode->StopAllActions();
    SetShown(guoDi, false);
    SetShown(guoStatic, true);
    SetShown(pan, false);
    if (auto* cover = dengCover ? dengCover->Get<engine::Image>() : nullptr) cover->SetColor({1, 1, 1, 0});
    kit::ShowPose(guoAnim, "");
    kit::ResetClips(guoAnim, false);
    if (guoAnim) guoAnim->transform().SetLocalPosition(guoOriPos);
    kit::SetTouchable(guoAnim, false);
    kit::ResetClips(dengAnim, false);
    for (auto* part : {&youDie, &mian, &smokeMake, &smokeDone, &smokeHu}) SetShown(*part, false);
    curConfig.Reset();
    if (daoJiShi) daoJiShi->Stop();
    curStep = Step::Wait_Guo_Di;
    preKaoHuStep = Step::Wait_Guo_Di;
    StopSounds();
}

// Both indexes go back to zero, so calling this again from Reset or OnDestroy does not refer to a
// sound already stopped.
void DoneHuoGuo::StopSounds() {
    kit::StopSound(makeWorkingAudioIdx);
    kit::StopSound(makeBurntAudioIdx);
    makeWorkingAudioIdx = makeBurntAudioIdx = 0;
}

// Stops cooking where it stands. The step and the looks are left alone, and Reset is what clears
// them.
void DoneHuoGuo::OnGameEnd() {
    StopAllRoutines();
    StopSounds();
}

void DoneHuoGuo::OnDestroy() {
    HeldPlate::OnDestroy();
    // The nodes are created in SetUp, so they are null in a pot that was never started.
    if (animNode) animNode->StopAllActions();
    if (coverNode) coverNode->StopAllActions();
    StopSounds();
}

// ---- The ordered hotpot ----

float NeedHuoGuo::DishPrice() const { return Super::DishPrice() + kHotpotVegPrice.Now(); }

// The flags come from the customer's order, and a marked extra adds its own price to that of the
// dish.
std::vector<kit::MarkedOption> NeedHuoGuo::Marks() const {
    return {{config.haveYouDie, &youDie, kTofuSkinPrice.Now()}, {config.haveMian, &mian, kNoodlePrice.Now()}};
}

// The plan's price covers the soup base alone. The greens are added in DishPrice.
kit::OrderPlan NeedHuoGuo::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_HuoGuo),
            .price = kSoupBasePrice,
            .counter = "Make_Many_HuoGuo"};
}

DEFINE_COMPONENT(MakeHuoGuo);
DEFINE_COMPONENT(DoneHuoGuo);
DEFINE_COMPONENT(NeedHuoGuo);
DEFINE_COMPONENT(SrcHuoGuoDi);
DEFINE_COMPONENT(SrcHuoGuoCai);
DEFINE_COMPONENT(SrcHuoGuoDeng);
DEFINE_COMPONENT(SrcHuoGuoYouDie);
DEFINE_COMPONENT(SrcHuoGuoMian);

}  // namespace huoguo
