#pragma once
// Soy milk: drink machines fill cups by themselves, at rush time, when a
// story visitor orders, and again whenever a cup has been served. A cup
// waits under its machine until tapped.

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

namespace jianbing {

class MakeDouJiang : public kit::DispenserStation {
    COMPONENT(MakeDouJiang, kit::DispenserStation)

public:
    std::vector<engine::Ref<engine::Object>> douJiangRoots;
    FIELDS(douJiangRoots)

    kit::StationPlan Describe() const override;

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return douJiangRoots; }
    std::string_view RefillEvent() const override;
};

class MakeDouJiangItem : public kit::Cooker {
    COMPONENT(MakeDouJiangItem, kit::Cooker)

public:
    engine::Ref<engine::Object> jiQiAnimation;  // the stream while filling
    std::shared_ptr<const engine::Template> douJiangTemplate;
    FIELDS(jiQiAnimation, douJiangTemplate)

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    engine::Routine Making() override;
    engine::Routine MakingInstant() override;
};

class DoneDouJiang : public kit::DispensedFood {
    COMPONENT(DoneDouJiang, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;

protected:
    std::string_view RefillEvent() const override;
};

class NeedDouJiang : public kit::PricedNeed {
    COMPONENT(NeedDouJiang, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace jianbing
