/*
 * Describes milk tea to the kit, which does the pouring and serving: the station, its machines,
 * the full cup and the order each supply only their plan, clips or event. The cup and the order
 * must name the same send event.
 */
#include "stores/DanZai/stations/nai_cha.h"

#include "stores/DanZai/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"

namespace danzai {
namespace GameEvent = gamecore::GameEvent;

kit::StationPlan MakeNaiCha::Describe() const {
    return {.dish = gamecore::FoodType::NaiCha,
            .slotsItem = kNaiChaJi,
            .order = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Make_NaiCha)};
}

kit::Recipe MakeNaiChaItem::Describe() const {
    // No burnSeconds is given, in keeping with tea that never burns.
    return {.cookSeconds = kTeaSeconds,
            .sounds = kit::kDrinkSounds,
            .doneHook = "OnNaiChaDone",
            .instantSeconds = kInstantSeconds};
}

kit::PoseSet MakeNaiChaItem::Poses() const { return {"lv", kNaiChaJi}; }

std::string DoneNaiCha::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_NaiCha); }

kit::OrderPlan NeedNaiCha::Describe() const {
    // The price goes in as the whole row of grades, not as Now(), so the grade is still open here.
    return {.sendEvent = std::string(GameEvent::Request_Send_NaiCha),
            .price = kMilkTeaPrice,
            .counter = "Make_Many_NaiCha"};
}

DEFINE_COMPONENT(MakeNaiCha);
DEFINE_COMPONENT(MakeNaiChaItem);
DEFINE_COMPONENT(DoneNaiCha);
DEFINE_COMPONENT(NeedNaiCha);

}  // namespace danzai
