#pragma once
// Soy milk: drink machines fill cups by themselves, at rush time, when a
// story visitor orders, and again whenever a cup has been served. A cup
// waits under its machine until tapped.

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/station.h"

namespace jianbing {

class MakeDouJiang : public kit::Station {
    COMPONENT(MakeDouJiang, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> douJiangRoots;
    FIELDS(douJiangRoots)

    kit::StationPlan Describe() const override;
    // Every free machine starts filling.
    void FillAll();

protected:
    void OnStart() override;
    void OnNpcDianCan() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return douJiangRoots; }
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

class DoneDouJiang : public kit::CookerFood {
    COMPONENT(DoneDouJiang, kit::CookerFood)

public:
    std::string GetSendFoodNotifyID() const override;

protected:
    void AfterServed() override;
};

class NeedDouJiang : public kit::PricedNeed {
    COMPONENT(NeedDouJiang, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace jianbing
