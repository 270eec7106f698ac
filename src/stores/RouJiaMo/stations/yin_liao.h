#pragma once
// Drinks: one to three machines fill cups by themselves, and a finished cup
// waits in its machine until a tap serves it; the served machine fills again
// at once. Drinks never burn and are never thrown away.

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/priced_need.h"

namespace roujiamo {

class MakeYinLiao : public kit::DispenserStation {
    COMPONENT(MakeYinLiao, kit::DispenserStation)

public:
    kit::StationPlan Describe() const override;
};

// One machine, posed "cooking" while it pours.
class MakeYinLiaoItem : public kit::DispenserMachine {
    COMPONENT(MakeYinLiaoItem, kit::DispenserMachine)

public:
    std::shared_ptr<const engine::Template> yinLiaoTemplate;
    FIELDS(yinLiaoTemplate)

    kit::Recipe Describe() const override;

protected:
    const std::shared_ptr<const engine::Template>& CupTemplate() const override { return yinLiaoTemplate; }
};

class DoneYinLiao : public kit::DispensedFood {
    COMPONENT(DoneYinLiao, kit::DispensedFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedYinLiao : public kit::PricedNeed {
    COMPONENT(NeedYinLiao, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace roujiamo
