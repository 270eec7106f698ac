#pragma once
// Jujube cakes: one tap on the steamer steams a batch, and when it is done a
// cake stands on every empty tray. The steamer itself is a different machine
// at each grade, with more trays and a shorter steam. Cakes never burn.

#include "gameplay/kit/batch_station.h"
#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/priced_need.h"

namespace lengmian {

// The steamer's looks: working, or standing by.
class ZaoGaoMachine : public kit::MachineLook {
    COMPONENT(ZaoGaoMachine, kit::MachineLook)

public:
    std::string makeAnimName = "cooking", standbyAnimName = "standby";

    void ShowLoading(float speed) override;
    void ShowWorking() override;
    void ShowStandby() override;
    // Kept for scene and clip events; the station drives the looks above.
    void StartMake() { ShowLoading(1); }
    void MakeDone() { ShowStandby(); }
    void ResetState() { ShowStandby(); }

protected:
    void OnCreate() override;

private:
    void ShowSteam(bool shown);
};

class MakeZaoGao : public kit::MachineBatchStation {
    COMPONENT(MakeZaoGao, kit::MachineBatchStation)

public:
    std::vector<engine::Ref<ZaoGaoMachine>> machineList;  // one steamer a grade
    engine::Ref<engine::Object> smokeMake;
    FIELDS(machineList, smokeMake)

    kit::BatchPlan Describe() const override;

protected:
    void OnCreate() override;
};

class DoneZaoGao : public kit::BatchFood {
    COMPONENT(DoneZaoGao, kit::BatchFood)

public:
    std::string GetSendFoodNotifyID() const override;
};

class NeedZaoGao : public kit::PricedNeed {
    COMPONENT(NeedZaoGao, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace lengmian
