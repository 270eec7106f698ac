/*
 * Fills in what the kit's dispenser station leaves open for the sweet drink: the plan of the row,
 * the recipe of one dispenser, its clips and the order's prices. A topping tap ends in AddP1,
 * which offers the topping along the row of cups. When a dispenser puts out its cup, PlaceCup
 * reports it to the level through the station above it.
 */
#include "stores/XueGao/stations/tian_tong.h"

#include "stores/XueGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace xuegao {
namespace GameEvent = gamecore::GameEvent;

// The pouring clip lasts this long at speed 1.
constexpr float kPourClipSeconds = 4.767f;

// ---- The station ----

kit::StationPlan MakeTianTong::Describe() const {
    return {.dish = gamecore::FoodType::TianTong,
            .slotsItem = kTianTongGuo,
            .hideWhenClosed = true,
            .refillEvent = std::string(GameEvent::Request_Make_Tian_Tong)};
}

std::string_view MakeTianTong::ToppingEvent() const { return GameEvent::Tap_Src_Tian_Tong_P1; }

// A cup already on its way to the bin takes no topping.
bool MakeTianTong::AddP1() {
    // The destroying test comes first, so AddP1 is not even tried on a cup that is leaving.
    return kit::TopFirst<DoneTianTong>(
        itemRoots, [](DoneTianTong& cup) { return !cup.object().destroying() && cup.AddP1(); });
}

// ---- One dispenser ----

kit::Recipe MakeTianTongItem::Describe() const {
    return {.cookSeconds = kDrinkSeconds,
            .sounds = {.working = "audio|shala_working", .done = "audio|shala_done"},
            .instantSeconds = kInstantSeconds};
}

void MakeTianTongItem::OnCreate() {
    std::string machine = std::to_string(kit::Grade(kTianTongGuo));
    standbyAnimName = "standby" + machine;
    // Both grades go into the name: a second-grade dispenser with a third-grade drink plays
    // "cooking2_3".
    cookingAnimName = "cooking" + machine + "_" + std::to_string(kit::Grade(kTianTong));
    DispenserMachine::OnCreate();
}

void MakeTianTongItem::ShowPouring(bool pouring, float speed) {
    // Dividing by cookTime makes one pass of the clip last one fill at speed 1. A cookTime of 7
    // gives about 0.68, and 3 gives about 1.59. cookTime must not be zero here.
    if (pouring)
        kit::PlayPose(jiQiAnimation, cookingAnimName,
                      {.loop = true, .speed = speed * kPourClipSeconds / cookTime});
    else
        kit::PlayPose(jiQiAnimation, standbyAnimName);
}

// The dispenser thumps as its cup comes out, and the level hears of the cup.
void MakeTianTongItem::PlaceCup(engine::Object& cup) {
    // The thump is optional, and a dispenser with no station above it raises no hook.
    if (auto* thump = object().Get<kit::JiQiScaleAnim>()) thump->Play(1);
    auto* station = object().GetInParent<MakeTianTong>(true);
    if (station) kit::Hook("OnTianTongDone", *station, &cup);
}

// ---- One cup ----

std::string DoneTianTong::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Tian_Tong);
}

// ---- The ordered drink ----

kit::ToppingOrder NeedTianTong::Describe() const {
    return {.sendEvent = GameEvent::Request_Send_Tian_Tong,
            .price = kDrinkPrice.Now(),
            .toppingPrice = kDrinkToppingPrice.Now()};
}

DEFINE_COMPONENT(MakeTianTong);
DEFINE_COMPONENT(MakeTianTongItem);
DEFINE_COMPONENT(DoneTianTong);
DEFINE_COMPONENT(NeedTianTong);
DEFINE_COMPONENT(SrcTianTongP1);

}  // namespace xuegao
