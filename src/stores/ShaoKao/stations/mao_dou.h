#pragma once
// Edamame: a tap on the machine drops a batch into its pot; when the batch
// has boiled a bowl stands in every empty place. The machine's look follows
// its grade, the lid it drops the beans with the edamame's. Edamame never
// burns and cannot be thrown away.

#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/priced_need.h"

namespace shaokao {

// The machine's looks: "lv<g>_standby", "_gai_<h>" (loading), "_zhu"
// (boiling) and "_kong" (a batch is out), g the machine's grade and h the
// edamame's.
class MaoDouMachine : public kit::MachineLook {
    COMPONENT(MaoDouMachine, kit::MachineLook)

public:
    std::string standbyAnimName, putAnimName, makeAnimName, doneAnimName;

    void ShowLoading(float speed) override;
    void ShowWorking() override;
    void ShowStandby() override;
    void MakeDone();

protected:
    void OnCreate() override;
};

class MakeMaoDou : public kit::MachineBatchStation {
    COMPONENT(MakeMaoDou, kit::MachineBatchStation)

public:
    // How fast the beans drop in, by the machine's grade; the drop lasts 0.83 s at 1.
    float putSpeedScale = 1;

    kit::BatchPlan Describe() const override;

protected:
    void OnCreate() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;

private:
    float PutSeconds() const { return 0.83f / putSpeedScale; }
    void BatchOut(bool instant);
};

class DoneMaoDou : public kit::BatchFood {
    COMPONENT(DoneMaoDou, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedMaoDou : public kit::PricedNeed {
    COMPONENT(NeedMaoDou, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace shaokao
