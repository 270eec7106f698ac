#pragma once
// Meatball soup, made in batches: a tap on the machine cooks for every empty
// bowl at once. Chilli goes onto the first bowl of soup without it, and a tap
// serves a bowl to a customer who asked for the same. Soup never burns; only
// a bowl with chilli can be thrown away.

#include "stores/XinJiang/stations/xin_jiang_config.h"

#include "gameplay/kit/machine_batch.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"

namespace xinjiang {

// The machine's body, standing by or cooking, in the clips of its two grades.
class WanZiTangMachine : public kit::SteamerLook {
    COMPONENT(WanZiTangMachine, kit::SteamerLook)

protected:
    void OnCreate() override;
};

class MakeWanZiTang : public kit::MachineBatchStation {
    COMPONENT(MakeWanZiTang, kit::MachineBatchStation)

public:
    std::vector<engine::Ref<engine::Object>> boardRoots;  // the empty bowls under the places
    engine::Ref<engine::Object> srcLaJiao;                // the lesson points at it
    FIELDS(boardRoots, srcLaJiao)

    kit::BatchPlan Describe() const override;

protected:
    const std::vector<engine::Ref<engine::Object>>* Boards() const override { return &boardRoots; }
    void OnStart() override;
};

class DoneWanZiTang : public kit::BatchFood, public WanZiTangInterFace {
    COMPONENT(DoneWanZiTang, kit::BatchFood)

public:
    engine::Ref<engine::Object> wanZiTang, laJiao;
    FIELDS(wanZiTang, laJiao)

    std::string GetSendFoodNotifyID() const override;
    WanZiTangConfig GetConfig() const override { return {laJiao && laJiao->activeSelf()}; }
    bool AddLaJiao();
    // Only a bowl with chilli is thrown away.
    void OnDoubleTap() override;

protected:
    void OnStart() override;
};

class NeedWanZiTang : public kit::PricedMarkedNeed<DoneWanZiTang> {
    COMPONENT(NeedWanZiTang, kit::PricedMarkedNeed<DoneWanZiTang>)

public:
    engine::Ref<engine::Object> laJiao;
    FIELDS(laJiao)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcWanZiTangLaJiao);

}  // namespace xinjiang
