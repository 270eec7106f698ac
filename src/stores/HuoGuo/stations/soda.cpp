/*
 * Supplies the soda's own data to the shared dispenser and order classes, which do the work. The
 * cup and the order both name Request_Send_Soda, so a change to one needs the same change to the
 * other.
 */
#include "stores/HuoGuo/stations/soda.h"

#include "stores/HuoGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"

namespace huoguo {
namespace GameEvent = gamecore::GameEvent;

kit::StationPlan MakeSoda::Describe() const {
    return {.dish = gamecore::FoodType::Soda,
            .slotsItem = kSodaJi,
            .order = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Make_Soda)};
}

kit::Recipe MakeSodaItem::Describe() const {
    // The time follows the dispenser's grade, not the soda's: 7, 5 or 3 seconds.
    return {.cookSeconds = kSodaSeconds, .sounds = kit::kDrinkSounds, .doneHook = "OnSodaDone"};
}

kit::PoseSet MakeSodaItem::Poses() const { return {"", kSodaJi}; }

void MakeSodaItem::PlaceCup(engine::Object& cup) {
    // Two grades choose the position, so upgrading either item can move the cup.
    kit::PlaceByGrades(cup, doneItemLocalPos, kSodaJi, kSoda, "soda");
}

std::string DoneSoda::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Soda); }

kit::OrderPlan NeedSoda::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Soda),
            .price = kSodaPrice,
            .counter = "Make_Many_Soda"};
}

DEFINE_COMPONENT(MakeSoda);
DEFINE_COMPONENT(MakeSodaItem);
DEFINE_COMPONENT(DoneSoda);
DEFINE_COMPONENT(NeedSoda);

}  // namespace huoguo
