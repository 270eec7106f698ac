#pragma once
// Double-skin milk: a tap on the steamer starts a batch, and when it is done
// every empty plate of the row gets its milk at once. The topping goes onto
// the first plate of milk without one. A plate is served by a tap; only a
// topped one can be thrown away. The milk never spoils.

#include "stores/XueGao/stations/xue_gao_config.h"

#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_batch_food.h"

namespace xuegao {

// The steamer's look: it steams in the clip of its grade and opens when done.
class ShuangPiNaiMachine : public kit::MachineLook {
    COMPONENT(ShuangPiNaiMachine, kit::MachineLook)

public:
    std::string openAnimName, standbyAnimName, cookingAnimName;

    void ShowLoading(float speed) override;
    void ShowStandby() override;
    // The lid opens on a finished batch.
    void MakeDone();

protected:
    void OnCreate() override;
};

class MakeShuangPiNai : public kit::MachineBatchStation {
    COMPONENT(MakeShuangPiNai, kit::MachineBatchStation)

public:
    engine::Ref<engine::Object> srcP1;
    FIELDS(srcP1)

    kit::BatchPlan Describe() const override;
    // The steamer could start and has not in this level: the lesson may show.
    bool isCanGuideMake() const;
    bool AddP1();

protected:
    void OnStart() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;

private:
    engine::Routine Batch(bool instant);
};

class DoneShuangPiNai : public kit::ToppedBatchFood, public ShuangPiNaiInterFace {
    COMPONENT(DoneShuangPiNai, kit::ToppedBatchFood)

public:
    engine::Ref<engine::Object> naiRoot, p1;
    FIELDS(naiRoot, p1)

    std::string GetSendFoodNotifyID() const override;
    ShuangPiNaiConfig GetConfig() const override { return {HasTopping()}; }
    void Reset() override;
    bool AddP1() { return PutTopping(); }

protected:
    const engine::Ref<engine::Object>& Food() const override { return naiRoot; }
    const engine::Ref<engine::Object>& Topping() const override { return p1; }
};

class NeedShuangPiNai : public kit::ToppingNeed<DoneShuangPiNai> {
    COMPONENT(NeedShuangPiNai, kit::ToppingNeed<DoneShuangPiNai>)

public:
    kit::ToppingOrder Describe() const override;
};

KIT_TAP_SOURCE(SrcShuangPiNaiP1);

}  // namespace xuegao
