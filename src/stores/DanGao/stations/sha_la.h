#pragma once
// Salad: one tap on the machine tosses a batch, and when it is done a bowl
// stands in every empty place. The machine's look, its toss and the dressing
// poured over it follow the grades of the machine and of the salad. Salad
// never burns. Beside the machine stands a decoration shown only in levels
// that serve salad.

#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/priced_need.h"

namespace dangao {

// The machine's looks: its body, posed standing by, filling or tossing, and
// the dressing poured over it while it tosses.
class ShaLaMachine : public kit::MachineLook {
    COMPONENT(ShaLaMachine, kit::MachineLook)

public:
    engine::Ref<engine::Object> houQiAnim;
    FIELDS(houQiAnim)

    std::string putAnimName, makeAnimName, standbyAnimName;

    void ShowLoading(float speed) override;
    void ShowWorking() override;
    void ShowStandby() override;

protected:
    void OnCreate() override;
};

class MakeShaLa : public kit::MachineBatchStation {
    COMPONENT(MakeShaLa, kit::MachineBatchStation)

public:
    kit::BatchPlan Describe() const override;
};

class DoneShaLa : public kit::BatchFood {
    COMPONENT(DoneShaLa, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedShaLa : public kit::PricedNeed {
    COMPONENT(NeedShaLa, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

// Shown only in a level that serves salad.
class ShaLaJiDecorate : public engine::Component {
    COMPONENT(ShaLaJiDecorate, engine::Component)

protected:
    void OnCreate() override;
};

}  // namespace dangao
