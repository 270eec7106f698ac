/*
 * Takes an egg waffle from batter to customer. The station answers game events, the ovens bake in
 * coroutines, and the plates gather the waffle and its toppings. A tap on a finished oven raises a
 * request that the station answers by filling a plate, and the yes or no that comes back decides
 * whether the oven is cleared. Ice cream and fruit reach the plates through tap events in the same
 * way. The finished plate and the ordered waffle name one and the same send event.
 */
#include "stores/DanZai/stations/dan_zai.h"

#include "stores/DanZai/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"

namespace danzai {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeDanZai::Describe() const {
    return {.dish = gamecore::FoodType::DanZai,
            .slotsItem = kDanZaiGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Dan_Zai),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kDanZaiPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Dan_Zai_Pan)};
}

void MakeDanZai::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Dan_Zai, &MakeDanZai::OnRequestOutDanZai);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Bing_Qi_Lin, &MakeDanZai::OnNotifyTapBingQiLinSrc);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Dan_Zai_Shui_Guo, &MakeDanZai::OnNotifyTapShuiGuoSrc);
}

bool MakeDanZai::OnNotifyTapBingQiLinSrc() {
    // The plate that took the ice cream comes back, or null when all refused, so the tap's answer
    // is true only if a topping was really laid.
    return kit::FirstPlateThat<DoneDanZai>(doneItemsRoot, &DoneDanZai::AddBingQiLin) != nullptr;
}

bool MakeDanZai::OnNotifyTapShuiGuoSrc() {
    return kit::FirstPlateThat<DoneDanZai>(doneItemsRoot, &DoneDanZai::AddShuiGuo) != nullptr;
}

// The level hears of the waffle a frame after it landed, when the oven is open again.
bool MakeDanZai::OnRequestOutDanZai() {
    return kit::EmptyOntoPlate<DoneDanZai>(*this, doneItemsRoot, &DoneDanZai::AddDanZai,
                                           "OnDanZaiChuGuoDone");
}

// ---- One oven ----

kit::Recipe MakeDanZaiItem::Describe() const {
    return {.cookSeconds = kWaffleSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kRoastSounds,
            .doneHook = "OnDanZaiKaoDone"};
}

engine::Routine MakeDanZaiItem::PutIn() {
    // Both ways of baking begin here, so the sound, the batter look and the closing of the irons
    // are the same with and without the instant prop.
    BeginMaking();
    StartWorkingSound();
    SetShown(putState, true);
    if (jiQiScaleAnim) jiQiScaleAnim->Play();
    co_await engine::Wait(kPutSeconds);

    SetShown(openState, false);
    SetShown(putState, false);
    SetShown(closeState, true);
    SetShown(smokeMake, true);
    // The closed irons rock as the batter puffs up between them.
    kit::PlayClip(closeState, "baking", {.loop = true});
}

engine::Routine MakeDanZaiItem::Making() {
    // The 0.16 seconds of PutIn come on top of cookTime: with a cookTime of 7 the waffle is done
    // after about 7.16 seconds.
    co_await PutIn();
    co_await engine::Wait(cookTime);
    Done();
}

engine::Routine MakeDanZaiItem::DoMakeInstant() {
    co_await PutIn();
    ShowInstantEffect();
    co_await engine::Wait(kInstantBakeSeconds);
    Done();
}

// Common end of both routines. The looks are switched before MakeDone, so whatever that call sets
// off finds the oven open with its waffle showing.
void MakeDanZaiItem::Done() {
    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    kit::ResetClips(closeState, false);
    SetShown(openState, true);
    SetShown(doneState, true);
    MakeDone();
}

void MakeDanZaiItem::OnKaoHu() {
    Cooker::OnKaoHu();
    SetShown(doneState, false);
}

void MakeDanZaiItem::OnRevived() { SetShown(doneState, true); }

void MakeDanZaiItem::OnTapDone() {
    // The oven is emptied only when the request was answered with true. With no plate to take it,
    // the waffle stays in the oven and can be tapped again.
    if (ExecHandlers(GameEvent::Request_Out_Dan_Zai)) RestoreMake();
}

void MakeDanZaiItem::RestoreMake() {
    Cooker::RestoreMake();
    kit::ResetClips(closeState, false);
    SetShown(openState, true);
    SetShown(putState, false);
    SetShown(doneState, false);
}

// ---- One plate ----

std::string DoneDanZai::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Dan_Zai); }

// ---- The ordered waffle ----

std::string NeedDanZai::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Dan_Zai); }

float NeedDanZai::DishPrice() const { return kWafflePrice; }

std::vector<kit::MarkedOption> NeedDanZai::Marks() const {
    // Each entry pairs the ordered flag with its picture and its price at the present grade. With
    // both toppings at the first grade the waffle comes to 6 + 3 + 3 = 12.
    return {{config.haveBingQiLin, &bingQiLin, kIceCreamPrice.Now()},
            {config.haveShuiGuo, &shuiGuo, kFruitPrice.Now()}};
}

DEFINE_COMPONENT(MakeDanZai);
DEFINE_COMPONENT(MakeDanZaiItem);
DEFINE_COMPONENT(DoneDanZai);
DEFINE_COMPONENT(NeedDanZai);
DEFINE_COMPONENT(SrcDanZai);
DEFINE_COMPONENT(SrcBingQiLin);
DEFINE_COMPONENT(SrcDanZaiShuiGuo);

}  // namespace danzai
