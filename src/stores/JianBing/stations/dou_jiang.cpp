#include "stores/JianBing/stations/dou_jiang.h"

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;
using gamecore::FoodType;

kit::StationPlan MakeDouJiang::Describe() const {
    return {.dish = FoodType::DouJiang, .slotsItem = kDouJiangJi, .order = kit::SlotOrder::FromFirst};
}

std::string_view MakeDouJiang::RefillEvent() const { return GameEvent::Request_Make_DouJiang; }

kit::Recipe MakeDouJiangItem::Describe() const {
    return {.cookSeconds = kFillSeconds, .sounds = kit::kDrinkSounds, .doneHook = "OnDouJiangDone"};
}

std::string DoneDouJiang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_DouJiang);
}

std::string_view DoneDouJiang::RefillEvent() const { return GameEvent::Request_Make_DouJiang; }

kit::OrderPlan NeedDouJiang::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_DouJiang),
            .price = kDouJiangPrice,
            .counter = "Make_Many_DouJiang"};
}

DEFINE_COMPONENT(MakeDouJiang);
DEFINE_COMPONENT(MakeDouJiangItem);
DEFINE_COMPONENT(DoneDouJiang);
DEFINE_COMPONENT(NeedDouJiang);

}  // namespace jianbing
