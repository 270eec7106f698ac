/*
 * Describes coffee to the kit's dispenser classes, which run the machines from these plans. The
 * machine's grade sets brewing time and poses, the coffee's grade sets the price, and both decide
 * where the cup stands. The finished cup and the order share Request_Send_Ka_Fei, which links
 * serving to ordering.
 */
#include "stores/DanGao/stations/ka_fei.h"

#include "stores/DanGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"

#include "engine/scene/object.h"

namespace dangao {
namespace GameEvent = gamecore::GameEvent;

kit::StationPlan MakeKaFei::Describe() const {
    return {.dish = gamecore::FoodType::KaFei,
            .slotsItem = kKaFeiJi,
            .order = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Make_Ka_Fei)};
}

kit::Recipe MakeKaFeiItem::Describe() const {
    // No burn time and no out event are given, since a cup waits under its machine instead of
    // burning or moving to a plate.
    return {.cookSeconds = kCoffeeSeconds, .sounds = kit::kDrinkSounds, .doneHook = "OnKaFeiDone"};
}

kit::PoseSet MakeKaFeiItem::Poses() const { return {"kafei", kKaFeiJi}; }

void MakeKaFeiItem::PlaceCup(engine::Object& cup) {
    kit::PlaceByGrades(cup, doneItemLocalPos, kKaFeiJi, kKaFei, "kafei");
}

std::string DoneKaFei::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Ka_Fei); }

kit::OrderPlan NeedKaFei::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Ka_Fei),
            .price = kCoffeePrice,
            .counter = "Make_Many_KaFei"};
}

DEFINE_COMPONENT(MakeKaFei);
DEFINE_COMPONENT(MakeKaFeiItem);
DEFINE_COMPONENT(DoneKaFei);
DEFINE_COMPONENT(NeedKaFei);

}  // namespace dangao
