#pragma once
// Grilled sausages: one tap on the machine grills a batch, and when it is
// done a sausage lies in every empty place; each waits there until a tap
// serves it. Sausages never burn and are never thrown away.

#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/priced_need.h"

namespace roujiamo {

// The machine's looks: its body and a sausage on the grill for each open place.
class KaoChangMachine : public kit::MachineLook {
    COMPONENT(KaoChangMachine, kit::MachineLook)

public:
    std::vector<engine::Ref<engine::Object>> itemRoots;  // one sausage look a place, posed while grilling
    FIELDS(itemRoots)

    std::vector<engine::Ref<engine::Object>> openItems;
    std::string makeAnimName;

    // Every open place's sausage turns and the coals glow, from the tap on.
    void ShowLoading(float speed) override;
    void ShowStandby() override;

protected:
    void OnCreate() override;
};

class MakeKaoChang : public kit::MachineBatchStation {
    COMPONENT(MakeKaoChang, kit::MachineBatchStation)

public:
    kit::BatchPlan Describe() const override;
};

class DoneKaoChang : public kit::BatchFood {
    COMPONENT(DoneKaoChang, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedKaoChang : public kit::PricedNeed {
    COMPONENT(NeedKaoChang, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace roujiamo
