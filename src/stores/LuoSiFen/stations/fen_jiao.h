#pragma once
// Rice dumplings: one tap on the steamer steams for every empty plate at
// once, the middle plate alone at the first grade. The P1 source tops the
// first plate without it; only topped dumplings can be thrown away.
// Dumplings never burn.

#include "stores/LuoSiFen/stations/luo_si_fen_config.h"

#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/topped_batch_food.h"

namespace luosifen {

// The steamer: raw dumplings under a lid that closes, steams and opens, in
// the clips of the steamer's grade.
class FenJiaoMachine : public kit::MachineLook {
    COMPONENT(FenJiaoMachine, kit::MachineLook)

public:
    engine::Ref<engine::Object> sheng1, sheng2;
    FIELDS(sheng1, sheng2)

    std::string standbyName, closeName, cookingName, openName;

    void ShowLoading(float speed) override;
    void ShowStandby() override;

protected:
    void OnCreate() override;
};

class MakeFenJiao : public kit::MachineBatchStation {
    COMPONENT(MakeFenJiao, kit::MachineBatchStation)

public:
    engine::Ref<engine::Object> srcP1;
    FIELDS(srcP1)

    kit::BatchPlan Describe() const override;
    // The P1 onto the first plate that has none.
    bool AddP1();

protected:
    void OnStart() override;
    engine::Routine DoMakeInstant() override;
};

class DoneFenJiao : public kit::ToppedBatchFood, public FenJiaoInterFace {
    COMPONENT(DoneFenJiao, kit::ToppedBatchFood)

public:
    engine::Ref<engine::Object> fenJiao, p1;
    FIELDS(fenJiao, p1)

    std::string GetSendFoodNotifyID() const override;
    FenJiaoConfig GetConfig() const override { return {HasTopping()}; }
    bool AddP1() { return PutTopping(); }

protected:
    const engine::Ref<engine::Object>& Food() const override { return fenJiao; }
    const engine::Ref<engine::Object>& Topping() const override { return p1; }
};

class NeedFenJiao : public kit::ToppingNeed<DoneFenJiao> {
    COMPONENT(NeedFenJiao, kit::ToppingNeed<DoneFenJiao>)

public:
    kit::ToppingOrder Describe() const override;
};

}  // namespace luosifen
