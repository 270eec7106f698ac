#pragma once
// Bowl cakes: one tap on the steamer, when a place beside it is empty, pours
// batter into its bowls and steams a batch; when it is done every empty place
// receives a cake. A cake's look follows its grade. Bowl cakes never burn.

#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/priced_need.h"

namespace huoguo {

// The steamer: the raw batter in its bowls while a batch loads and steams,
// and the steam while it works.
class BoZaiGaoMachine : public kit::MachineLook {
    COMPONENT(BoZaiGaoMachine, kit::MachineLook)

public:
    engine::Ref<engine::Object> sheng, smokeMake;
    FIELDS(sheng, smokeMake)

    void ShowLoading(float speed) override;
    void ShowWorking() override;
    void ShowStandby() override;
};

class MakeBoZaiGao : public kit::MachineBatchStation {
    COMPONENT(MakeBoZaiGao, kit::MachineBatchStation)

public:
    kit::BatchPlan Describe() const override;
};

class DoneBoZaiGao : public kit::BatchFood {
    COMPONENT(DoneBoZaiGao, kit::BatchFood)

public:
    engine::Ref<engine::Object> huangSub, fen, bai;  // the cake's looks: yellow, pink, and white on pink
    FIELDS(huangSub, fen, bai)

    std::string GetSendFoodNotifyID() const override;

protected:
    void OnStart() override;
};

class NeedBoZaiGao : public kit::PricedNeed {
    COMPONENT(NeedBoZaiGao, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

}  // namespace huoguo
