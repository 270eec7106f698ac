#pragma once
// Coffee: one to three machines fill cups by themselves, when the story
// visitor orders, when rush time starts and again whenever a cup has been
// served. A cup waits under its machine until tapped; coffee never burns.
// The machine's look and where the cup stands follow the grades.

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

#include <glm/vec2.hpp>

namespace dangao {

class MakeKaFei : public kit::DispenserStation {
    COMPONENT(MakeKaFei, kit::DispenserStation)

public:
    kit::StationPlan Describe() const override;
};

// One machine, posed standing by or brewing in the set of its grade.
class MakeKaFeiItem : public kit::GradedPoseMachine {
    COMPONENT(MakeKaFeiItem, kit::GradedPoseMachine)

public:
    std::shared_ptr<const engine::Template> kaFeiTemplate;
    std::vector<glm::vec2> doneItemLocalPos;  // where the cup stands, by machine and coffee grade
    FIELDS(kaFeiTemplate, doneItemLocalPos)

    kit::Recipe Describe() const override;

protected:
    kit::PoseSet Poses() const override;
    const std::shared_ptr<const engine::Template>& CupTemplate() const override { return kaFeiTemplate; }
    void PlaceCup(engine::Object& cup) override;
};

class DoneKaFei : public kit::DispensedFood {
    COMPONENT(DoneKaFei, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedKaFei : public kit::PricedNeed {
    COMPONENT(NeedKaFei, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace dangao
