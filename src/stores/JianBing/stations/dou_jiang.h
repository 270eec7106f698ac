#pragma once
// Soy milk: drink machines fill cups by themselves, at rush time, when a
// story visitor orders, and again whenever a cup has been served. A cup
// waits under its machine until tapped.

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

#include "engine/scene/shown.h"

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;

class MakeDouJiang : public kit::DispenserStation {
    COMPONENT(MakeDouJiang, kit::DispenserStation)

public:
    std::vector<engine::Ref<engine::Object>> douJiangRoots;  // the slots, as the kitchen names them
    FIELDS(douJiangRoots)

    kit::StationPlan Describe() const override {
        return {.dish = gamecore::FoodType::DouJiang,
                .slotsItem = kDouJiangJi,
                .order = kit::SlotOrder::FromFirst,
                .refillEvent = std::string(GameEvent::Request_Make_DouJiang)};
    }

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return douJiangRoots; }
};

// One machine; it shakes and its stream pours while it fills.
class MakeDouJiangItem : public kit::DispenserMachine {
    COMPONENT(MakeDouJiangItem, kit::DispenserMachine)

public:
    std::shared_ptr<const engine::Template> douJiangTemplate;
    FIELDS(douJiangTemplate)

    kit::Recipe Describe() const override {
        return {.cookSeconds = kFillSeconds, .sounds = kit::kDrinkSounds, .doneHook = "OnDouJiangDone"};
    }
    // Shows the look and plays the clip on it, looped or once, at `speed`.
    void PlaySkeletonAnim(const engine::Ref<engine::Object>& look, std::string_view clip, bool loop,
                          float speed);

protected:
    const std::shared_ptr<const engine::Template>& CupTemplate() const override { return douJiangTemplate; }
    void ShowPouring(bool pouring, float speed) override;
};

// A full cup; its lid goes on as it appears, faster from a better machine.
class DoneDouJiang : public kit::DispensedFood {
    COMPONENT(DoneDouJiang, kit::DispensedFood)

public:
    engine::Ref<engine::Object> skeletonAnim;  // the lid
    FIELDS(skeletonAnim)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_DouJiang); }

protected:
    void OnStart() override;
};

class NeedDouJiang : public kit::PricedNeed {
    COMPONENT(NeedDouJiang, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace jianbing
