#pragma once
// Soda: one to three dispensers fill cups by themselves, when the story
// visitor orders, when rush time starts and again whenever a cup has been
// served. A cup waits in its dispenser until tapped; soda never burns. The
// dispenser's clips and where the cup stands follow the grades.

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

#include <glm/vec2.hpp>

namespace huoguo {

class MakeSoda : public kit::DispenserStation {
    COMPONENT(MakeSoda, kit::DispenserStation)

public:
    kit::StationPlan Describe() const override;
};

class MakeSodaItem : public kit::GradedPoseMachine {
    COMPONENT(MakeSodaItem, kit::GradedPoseMachine)

public:
    std::shared_ptr<const engine::Template> doneTemplate;
    std::vector<glm::vec2> doneItemLocalPos;  // where the cup stands, by dispenser and soda grade
    FIELDS(doneTemplate, doneItemLocalPos)

    kit::Recipe Describe() const override;

protected:
    kit::PoseSet Poses() const override;
    const std::shared_ptr<const engine::Template>& CupTemplate() const override { return doneTemplate; }
    void PlaceCup(engine::Object& cup) override;
};

class DoneSoda : public kit::DispensedFood {
    COMPONENT(DoneSoda, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedSoda : public kit::PricedNeed {
    COMPONENT(NeedSoda, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace huoguo
