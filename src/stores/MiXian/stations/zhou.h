#pragma once
// Porridge: one tap closes the pot's lid, the pot boils, and when the lid
// opens a bowl stands in every empty place. Porridge never burns.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/priced_need.h"

namespace mixian {

class MakeZhou : public kit::BatchStation {
    COMPONENT(MakeZhou, kit::BatchStation)

public:
    engine::Ref<engine::Object> guoAnim;                  // the pot with its lid, posed by its step
    std::vector<engine::Ref<engine::Object>> boardRoots;  // the empty bowls under the places
    FIELDS(guoAnim, boardRoots)

    std::string staticAnimName, closeAnimName, zhuAnimName, openAnimName;

    kit::BatchPlan Describe() const override;
    void Reset() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    const std::vector<engine::Ref<engine::Object>>* Boards() const override { return &boardRoots; }
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
};

class DoneZhou : public kit::BatchFood {
    COMPONENT(DoneZhou, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedZhou : public kit::PricedNeed {
    COMPONENT(NeedZhou, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace mixian
