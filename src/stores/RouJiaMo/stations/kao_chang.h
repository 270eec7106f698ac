#pragma once
// Grilled sausages: one tap on the machine grills a batch, and when it is
// done a sausage lies in every empty place; each waits there until a tap
// serves it. Sausages never burn and are never thrown away.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/priced_need.h"

namespace roujiamo {

// The machine's looks: its body and a sausage on the grill for each open place.
class KaoChangMachine : public engine::Component {
    COMPONENT(KaoChangMachine, engine::Component)

public:
    std::vector<engine::Ref<engine::Object>> itemRoots;  // one sausage look a place, posed while grilling
    engine::Ref<engine::Object> skeletonAnim;            // the body, posed while it works
    FIELDS(itemRoots, skeletonAnim)

    std::vector<engine::Ref<engine::Object>> openItems;
    std::string makeAnimName;

    // Every open place's sausage turns and the coals glow.
    void StartMake();
    void ResetState();
    void MakeDone() { ResetState(); }

protected:
    void OnCreate() override;
};

class MakeKaoChang : public kit::BatchStation {
    COMPONENT(MakeKaoChang, kit::BatchStation)

public:
    engine::Ref<KaoChangMachine> machine;
    FIELDS(machine)

    kit::BatchPlan Describe() const override;
    void Reset() override;

protected:
    engine::Routine Making() override;
    engine::Routine MakingInstant() override;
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
