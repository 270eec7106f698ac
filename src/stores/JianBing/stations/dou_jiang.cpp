#include "stores/JianBing/stations/dou_jiang.h"

#include "stores/JianBing/stations/items.h"

#include "gameplay/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/world.h"

namespace jianbing {
namespace GameEvent = gameplay::GameEvent;
using gameplay::FoodType;

kit::StationPlan MakeDouJiang::Describe() const {
    return {.dish = FoodType::DouJiang, .slotsItem = kDouJiangJi, .order = kit::SlotOrder::FromFirst};
}

std::string_view MakeDouJiang::RefillEvent() const { return GameEvent::Request_Make_DouJiang; }

kit::Recipe MakeDouJiangItem::Describe() const {
    return {.cookSeconds = kFillSeconds, .sounds = kit::kDrinkSounds, .doneHook = "OnDouJiangDone"};
}

engine::Routine MakeDouJiangItem::Making() {
    BeginMaking();
    co_await engine::Wait(0.2);
    kit::SetShown(jiQiAnimation, true);
    StartWorkingSound();
    co_await engine::Wait(cookTime);

    kit::SetShown(jiQiAnimation, false);
    PutIn(douJiangTemplate);
    MakeDone();
    kit::PlayOnce(recipe.sounds.done);
}

engine::Routine MakeDouJiangItem::MakingInstant() {
    isCanFill = false;
    kit::SetShown(jiQiAnimation, true);
    co_await engine::Wait(0.1);
    kit::SetShown(jiQiAnimation, false);
    ShowInstantEffect();
    kit::PlayOnce(recipe.sounds.done);
    PutIn(douJiangTemplate);
    MakeDone();
}

void MakeDouJiangItem::RestoreMake() {
    Cooker::RestoreMake();
    kit::SetShown(jiQiAnimation, false);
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

}  // namespace jianbing
