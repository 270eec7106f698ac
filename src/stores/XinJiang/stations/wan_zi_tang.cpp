/*
 * Runs the meatball soup as one batch machine whose bowls are finished dishes that may take
 * chilli. The station's plan gives the kit its times, sounds and hooks, while the chilli source
 * reaches the bowls through an event handled in OnStart. Whether a bowl has chilli is stored
 * nowhere but in the active state of its laJiao object, which the order check, the topping step
 * and the throwing away all read.
 */
#include "stores/XinJiang/stations/wan_zi_tang.h"

#include "stores/XinJiang/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"

namespace xinjiang {
namespace GameEvent = gamecore::GameEvent;

namespace {

// The constant exists for its initializer, which registers the condition during static
// initialization.
[[maybe_unused]] const bool registered = kit::RegisterCanGuideMake("wanZiTangCanGuideMake");

}  // namespace

// ---- The machine's body ----

void WanZiTangMachine::OnCreate() {
    // With pot grade 2 and soup grade 3 the clips are "guo2_standby" and "guo2_cooking3"; the soup
    // grade has no part in the standby clip.
    std::string pot = "guo" + std::to_string(int(kPotGrade.Now()));
    standbyAnimName = pot + "_standby";
    makeAnimName = pot + "_cooking" + std::to_string(int(kSoupGrade.Now()));
}

// ---- The station ----

kit::BatchPlan MakeWanZiTang::Describe() const {
    return {.dish = gamecore::FoodType::WanZiTang,
            .places = kBowlCount,
            .order = kit::SlotOrder::MiddleFirst,
            .seconds = kSoupSeconds,
            .instantSeconds = kInstantSeconds,
            .instantBegins = true,
            .begin = "audio|zhu_begin",
            .working = "audio|zhu_working",
            .done = "audio|zhu_done",
            .effectAt = {-10, 20, 0},
            .doneHook = "OnWanZiTangDone",
            .hookEachDish = true,
            .hooksCustomerOrders = true};
}

void MakeWanZiTang::OnStart() {
    MachineBatchStation::OnStart();
    // The handler holds an engine::Ref and tests it, so a call after the station is gone returns
    // false.
    engine::Ref<MakeWanZiTang> self(this);
    // Chilli goes onto the first bowl, in place order, that has soup and none yet.
    AddHandler(GameEvent::Tap_Src_Wan_Zi_Tang_La_Jiao, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        for (auto& place : self->itemRoots) {
            if (!place || !place->activeSelf()) continue;
            auto* bowl = place->GetInChildren<DoneWanZiTang>();
            // A bowl that refuses passes the chilli on: if the first already has some and the
            // second has none, the second takes it. False at the end means that no bowl did.
            if (bowl && bowl->AddLaJiao()) return true;
        }
        return false;
    });
}

// ---- One bowl ----

void DoneWanZiTang::OnStart() {
    BatchFood::OnStart();
    kit::PlayOnce("audio|add_pei_liao");
}

std::string DoneWanZiTang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Wan_Zi_Tang);
}

bool DoneWanZiTang::AddLaJiao() {
    // An active laJiao means the chilli is already on, so a second portion is refused and nothing
    // changes.
    if (!laJiao || laJiao->activeSelf()) return false;
    PlayNormalAddAnim();
    laJiao->SetActive(true);
    kit::PlayOnce("audio|add_pei_liao");
    auto* station = object().GetInParent<MakeWanZiTang>(true);
    // The hook runs after SetActive, so its listeners find the chilli already on. A bowl outside a
    // station keeps its chilli but calls no hook.
    if (station) kit::Hook("OnLaJiaoMianAddDone", *station, &object());
    return true;
}

void DoneWanZiTang::OnDoubleTap() {
    // A double tap on plain soup ends here. Otherwise the bowl stops taking taps once the abandon
    // request has gone out.
    if (!CanTap() || !laJiao || !laJiao->activeSelf()) return;
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
}

// ---- The ordered soup ----

kit::OrderPlan NeedWanZiTang::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Wan_Zi_Tang),
            .price = kSoupPrice,
            .counter = "Make_Many_WanZiTang"};
}

std::vector<kit::MarkedOption> NeedWanZiTang::Marks() const {
    // Ties the order's chilli flag to the object that pictures it and to its price.
    return {{config.haveLaJiao, &laJiao, kChilliPrice}};
}

DEFINE_COMPONENT(WanZiTangMachine);
DEFINE_COMPONENT(MakeWanZiTang);
DEFINE_COMPONENT(DoneWanZiTang);
DEFINE_COMPONENT(NeedWanZiTang);
DEFINE_COMPONENT(SrcWanZiTangLaJiao);

}  // namespace xinjiang
