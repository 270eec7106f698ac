#pragma once
// Milk tea: one to three machines fill cups by themselves, when the story
// visitor orders, when rush time starts and again whenever a cup has been
// served. A full cup waits in its machine until tapped; milk tea never burns
// and is never thrown away.

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

namespace danzai {

class MakeNaiCha : public kit::DispenserStation {
    COMPONENT(MakeNaiCha, kit::DispenserStation)

public:
    kit::StationPlan Describe() const override;
};

// One machine, pouring in the clips of its grade.
class MakeNaiChaItem : public kit::GradedPoseMachine {
    COMPONENT(MakeNaiChaItem, kit::GradedPoseMachine)

public:
    kit::Recipe Describe() const override;

protected:
    kit::PoseSet Poses() const override;
};

class DoneNaiCha : public kit::DispensedFood {
    COMPONENT(DoneNaiCha, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

// Priced by the grade that the bubble's cup picture names.
class NeedNaiCha : public kit::PricedNeed {
    COMPONENT(NeedNaiCha, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace danzai
