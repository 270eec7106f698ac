/*
 * Supplies the kit with the plans for the drinks station, its machines and the order; the pouring
 * itself is left to the kit's dispenser classes. The finished cup and the order share one send
 * event.
 */
#include "stores/RouJiaMo/stations/yin_liao.h"

#include "stores/RouJiaMo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"

namespace roujiamo {
namespace GameEvent = gamecore::GameEvent;

kit::StationPlan MakeYinLiao::Describe() const {
    return {.dish = gamecore::FoodType::YinLiao,
            .slotsItem = kYinLiaoJi,
            .order = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Make_Yin_Liao)};
}

kit::Recipe MakeYinLiaoItem::Describe() const {
    // No burn time is given, as a finished cup may wait.
    return {.cookSeconds = kFillSeconds, .sounds = kit::kDrinkSounds, .doneHook = "OnYinLiaoDone"};
}

std::string DoneYinLiao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Yin_Liao); }

kit::OrderPlan NeedYinLiao::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Yin_Liao),
            .price = kDrinkPrice,
            .counter = "Make_Many_YinLiao"};
}

DEFINE_COMPONENT(MakeYinLiao);
DEFINE_COMPONENT(MakeYinLiaoItem);
DEFINE_COMPONENT(DoneYinLiao);
DEFINE_COMPONENT(NeedYinLiao);

}  // namespace roujiamo
