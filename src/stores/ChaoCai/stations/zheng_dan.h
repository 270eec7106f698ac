#pragma once
// Steamed eggs: one tap on the steamer steams for every empty place at once,
// and when it is done an egg stands in each. There is one steamer at every
// grade; its grade opens the places, from the first. Eggs never burn and
// are never thrown away.

#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/priced_need.h"

namespace chaocai {

// The steamer's body, standing by or steaming, in the clips of its grade.
class ZhengDanMachine : public kit::SteamerLook {
    COMPONENT(ZhengDanMachine, kit::SteamerLook)

protected:
    void OnCreate() override;
};

class MakeZhengDan : public kit::MachineBatchStation {
    COMPONENT(MakeZhengDan, kit::MachineBatchStation)

public:
    std::vector<engine::Ref<engine::Object>> boardRoots;
    FIELDS(boardRoots)

    kit::BatchPlan Describe() const override;

protected:
    const std::vector<engine::Ref<engine::Object>>* Boards() const override { return &boardRoots; }
};

class DoneZhengDan : public kit::BatchFood {
    COMPONENT(DoneZhengDan, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

// Priced by the grade that the bubble's egg picture names.
class NeedZhengDan : public kit::PricedNeed {
    COMPONENT(NeedZhengDan, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace chaocai
