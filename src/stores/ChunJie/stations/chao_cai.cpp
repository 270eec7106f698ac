/*
 * Carries a stir-fry from the tap on its source to the price of the order. The station turns a tap
 * into a kind and starts an idle wok with it; Fry poses the wok through cooking to done. A tap on
 * the done wok raises a request that the station answers by finding a plate, and the wok empties
 * only if one took the food. The kind, 1 to 3, travels the whole way and picks the picture, the
 * price and the match with the order.
 */
#include "stores/ChunJie/stations/chao_cai.h"

#include "stores/ChunJie/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/kinds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/shown.h"

namespace chunjie {
namespace GameEvent = gamecore::GameEvent;
using kit::Shown;

namespace {

// The price of a kind, which its item's grade sets, as its look.
const kit::GradeValues* PriceOfKind(int kind) {
    // Kind 1 sits at index 0. Any other value, None included, gives null, which both callers must
    // handle.
    static constexpr const kit::GradeValues* kPrices[] = {&kChaoCai1Price, &kChaoCai2Price, &kChaoCai3Price};
    return kind >= 1 && kind <= 3 ? kPrices[kind - 1] : nullptr;
}

// A kind's name for the log; a value without a name is written as a number.
std::string KindName(int kind) {
    std::string_view name = engine::EnumName(ChunJieChaoCaiType(kind));
    return name.empty() ? std::to_string(kind) : std::string(name);
}

}  // namespace

// ---- The station ----

kit::StationPlan MakeChunJieChaoCai::Describe() const {
    // The refill event here is the one each plate names in RefillEvent, so change the two
    // together.
    return {.dish = gamecore::FoodType::ChunJieChaoCai,
            .slotsItem = kChaoCaiGuo,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kChaoCaiPan,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Chun_Jie_Chao_Cai_Pan)};
}

void MakeChunJieChaoCai::OnStart() {
    Station::OnStart();
    kit::AnswerWithPayload<int>(*this, GameEvent::Request_Out_Chun_Jie_Chao_Cai,
                                &MakeChunJieChaoCai::OnRequestOutChaoCai);
    // The order matters: the place in this list plus one is the kind that the wok receives.
    const std::string_view sources[] = {GameEvent::Tap_Src_Chun_Jie_Chao_Cai_1,
                                        GameEvent::Tap_Src_Chun_Jie_Chao_Cai_2,
                                        GameEvent::Tap_Src_Chun_Jie_Chao_Cai_3};
    // Each handler keeps its own copy of the kind, because the loop variable is gone by the time a
    // tap comes.
    for (int kind = 1; kind <= 3; ++kind)
        kit::AnswerWith(*this, sources[kind - 1],
                        [kind](MakeChunJieChaoCai& station) { return station.OnTapSrcSheng(kind); });
}

// The source's kind into the first idle wok; the tap is used up even when none is idle.
bool MakeChunJieChaoCai::OnTapSrcSheng(int kind) {
    StartFirstFree(kind);
    return true;
}

bool MakeChunJieChaoCai::OnRequestOutChaoCai(int kind) {
    // A plate that already holds food refuses in AddChaoCai. The result goes back to the wok's
    // OnTapDone, which relies on it.
    return kit::EmptyOntoPlate<DoneChunJieChaoCai>(
        *this, doneItemsRoot, [kind](DoneChunJieChaoCai& plate) { return plate.AddChaoCai(kind); },
        "OnChaoCaiChuGuoDone");
}

bool MakeChunJieChaoCai::CheckIsHaveEmptyPos() const {
    for (kit::Cooker* wok : Cookers())
        if (wok->isCanFill) return true;
    return false;
}

// ---- One wok ----

kit::Recipe MakeChunJieChaoCaiItem::Describe() const {
    return {.cookSeconds = kChaoCaiSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnChaoCaiDone"};
}

void MakeChunJieChaoCaiItem::OnStart() {
    // Wok 1 stands in as the empty wok until the first fry, so there is something to show and pose
    // from the start.
    inUse_ = chaoCaiAnim1;
    SetShown(chaoCaiAnim2, false);
    SetShown(chaoCaiAnim3, false);
    Cooker::OnStart();
}

engine::Routine MakeChunJieChaoCaiItem::Fry(bool instant) {
    BeginMaking();
    // The previous kind's wok is reset and hidden first, or two woks would show on one stove when
    // the kind changes.
    if (inUse_) {
        kit::ResetPose(inUse_);
        inUse_->SetActive(false);
    }
    const kit::GradeValues* price = PriceOfKind(kind);
    if (!price) {
        engine::log::Error("{}: 未知炒菜类型：{}", object().Path(), KindName(kind));
        // An unknown kind gives the wok back through RestoreMake, as BeginMaking has already run.
        RestoreMake();
        co_return;
    }
    int grade = kit::Grade(price->item);
    // The grade picks the pose and the kind picks the object: at grade 2 the names are "cooking2"
    // and "done2". They are set anew for each fry, so an upgrade shows from the next one.
    jianAnimName = "cooking" + std::to_string(grade);
    shuAnimName = "done" + std::to_string(grade);
    inUse_ = kind == 1 ? chaoCaiAnim1 : kind == 2 ? chaoCaiAnim2 : chaoCaiAnim3;
    SetShown(inUse_, true);
    kit::PlayPose(inUse_, standbyAnimName);
    StartWorkingSound();
    SetShown(smokeMake, true);
    // The instant path has no wait and falls straight through to the done steps, which both paths
    // share.
    if (instant) {
        ShowInstantEffect();
    } else {
        kit::PlayPose(inUse_, jianAnimName, {.loop = true});
        co_await engine::Wait(cookTime);
    }
    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    kit::PlayPose(inUse_, shuAnimName, {.loop = true});
    MakeDone();
}

void MakeChunJieChaoCaiItem::OnKaoHu() {
    Cooker::OnKaoHu();
    // The burnt pose carries no grade in its name, unlike the cooking and done poses.
    kit::PlayPose(inUse_, huAnimName, {.loop = true});
}

// shuAnimName still holds the name from this wok's last fry, so the revived food looks as it did
// before it burnt.
void MakeChunJieChaoCaiItem::OnRevived() { kit::PlayPose(inUse_, shuAnimName, {.loop = true}); }

void MakeChunJieChaoCaiItem::OnTapDone() {
    // With no plate to take it, the food stays in the wok and can be tapped again.
    if (ExecHandlers(GameEvent::Request_Out_Chun_Jie_Chao_Cai, kind)) RestoreMake();
}

void MakeChunJieChaoCaiItem::RestoreMake() {
    Cooker::RestoreMake();
    // The last kind's wok stays on the stove, empty.
    kit::PlayPose(inUse_, standbyAnimName);
}

// ---- One plate ----

std::string DoneChunJieChaoCai::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Chun_Jie_Chao_Cai);
}

std::string_view DoneChunJieChaoCai::RefillEvent() const {
    return GameEvent::Request_Fill_Chun_Jie_Chao_Cai_Pan;
}

// What is shown is the state: there is no separate flag, so hiding or showing chaoCaiRoot also
// changes whether the plate takes food.
bool DoneChunJieChaoCai::HasFood() const { return Shown(chaoCaiRoot); }

bool DoneChunJieChaoCai::AddChaoCai(int kind) {
    if (HasFood()) return false;
    // GetConfig hands out this type, so it must be set along with the picture that ShowKind
    // chooses.
    config.type = kind;
    SetShown(pan, false);
    kit::ShowKind(kind, chaoCai1, chaoCai2, chaoCai3);
    SetShown(smoke, true);
    Land(chaoCaiRoot);
    return true;
}

void DoneChunJieChaoCai::Reset() {
    // Puts back what AddChaoCai changed: the empty pan returns, the food and smoke go, and the
    // type is cleared so that the last dish's kind does not linger.
    HeldPlate::Reset();
    SetShown(pan, true);
    for (auto* part : {&chaoCaiRoot, &chaoCai1, &chaoCai2, &chaoCai3, &smoke}) SetShown(*part, false);
    config.Reset();
}

// ---- The ordered stir-fry ----

void NeedChunJieChaoCai::ShowOptions() { kit::ShowKind(config.type, chaoCai1, chaoCai2, chaoCai3); }

std::string NeedChunJieChaoCai::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Chun_Jie_Chao_Cai);
}

int NeedChunJieChaoCai::GetFoodPrice() const {
    // The price follows the current grade: kind 2 at its second grade gives 10. A kind without a
    // price is worth 0.
    const kit::GradeValues* price = PriceOfKind(config.type);
    return price ? int(price->Now()) : 0;
}

DEFINE_COMPONENT(MakeChunJieChaoCai);
DEFINE_COMPONENT(MakeChunJieChaoCaiItem);
DEFINE_COMPONENT(DoneChunJieChaoCai);
DEFINE_COMPONENT(NeedChunJieChaoCai);
DEFINE_COMPONENT(SrcChuanJieChaoCai1);
DEFINE_COMPONENT(SrcChuanJieChaoCai2);
DEFINE_COMPONENT(SrcChuanJieChaoCai3);

}  // namespace chunjie
