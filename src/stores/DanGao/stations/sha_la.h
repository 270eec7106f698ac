#pragma once
// Salad: one tap on the machine tosses a batch, and when it is done a bowl
// stands in every empty place. The machine's look, its toss and the dressing
// poured over it follow the grades of the machine and of the salad. Salad
// never burns. Beside the machine stands a decoration shown only in levels
// that serve salad.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/priced_need.h"

namespace dangao {

// The machine's looks: its body, posed standing by, filling or tossing, and
// the dressing poured over it while it tosses.
class ShaLaMachine : public engine::Component {
    COMPONENT(ShaLaMachine, engine::Component)

public:
    engine::Ref<engine::Object> skeletonAnim;
    engine::Ref<engine::Object> houQiAnim;
    FIELDS(skeletonAnim, houQiAnim)

    std::string putAnimName, makeAnimName, standbyAnimName;

    void PutSrc();
    void DoMake();
    void MakeDone();
    void ResetState() { MakeDone(); }

protected:
    void OnCreate() override;
    void OnStart() override;
};

class MakeShaLa : public kit::BatchStation {
    COMPONENT(MakeShaLa, kit::BatchStation)

public:
    engine::Ref<ShaLaMachine> machine;
    FIELDS(machine)

    kit::BatchPlan Describe() const override;
    void Reset() override;

protected:
    engine::Routine Making() override;
    engine::Routine MakingInstant() override;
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
