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
    std::vector<engine::Ref<engine::Object>> itemRoots;
    FIELDS(itemRoots)

    kit::StationPlan Describe() const override;

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return itemRoots; }
    std::string_view RefillEvent() const override;
};

class MakeKaFeiItem : public kit::Cooker {
    COMPONENT(MakeKaFeiItem, kit::Cooker)

public:
    engine::Ref<engine::Object> jiQiAnimation;  // the machine, posed standing by or brewing
    std::shared_ptr<const engine::Template> kaFeiTemplate;
    std::vector<glm::vec2> doneItemLocalPos;  // where the cup stands, by machine and coffee grade
    FIELDS(jiQiAnimation, kaFeiTemplate, doneItemLocalPos)

    float fillAnimTime = 7;
    std::string cookingAnimName, standbyAnimName;

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    void OnCreate() override;
    engine::Routine Making() override;
    engine::Routine MakingInstant() override;

private:
    void PutCup();
};

class DoneKaFei : public kit::DispensedFood {
    COMPONENT(DoneKaFei, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;

protected:
    std::string_view RefillEvent() const override;
};

class NeedKaFei : public kit::PricedNeed {
    COMPONENT(NeedKaFei, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace dangao
