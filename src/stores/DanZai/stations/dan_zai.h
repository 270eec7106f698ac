#pragma once
// Egg waffles: a tap on the batter puts it into the first idle oven, which
// closes and bakes; a tap on the opened oven lays the waffle on the first
// empty plate, where ice cream and fruit may go on top. A plate with a waffle
// is served by a tap to a customer who ordered the same toppings; a waffle
// left in the oven burns. The oven shows its step by four looks: open,
// batter in, closed and done.

#include "stores/DanZai/stations/dan_zai_config.h"

#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_plate.h"

namespace danzai {

class DoneDanZai;

class MakeDanZai : public kit::StationWithPlates<DoneDanZai> {
    COMPONENT(MakeDanZai, kit::StationWithPlates<DoneDanZai>)

public:
    engine::Ref<engine::Object> srcDanZai, srcBingQiLin, srcShuiGuo;
    FIELDS(srcDanZai, srcBingQiLin, srcShuiGuo)

    kit::StationPlan Describe() const override;
    // A baked waffle onto the first plate without one.
    bool OnRequestOutDanZai();
    // A topping onto the first plate that takes it; false when none does.
    bool OnNotifyTapBingQiLinSrc();
    bool OnNotifyTapShuiGuoSrc();

protected:
    void OnStart() override;
};

class MakeDanZaiItem : public kit::Cooker {
    COMPONENT(MakeDanZaiItem, kit::Cooker)

public:
    engine::Ref<kit::JiQiScaleAnim> jiQiScaleAnim;
    engine::Ref<engine::Object> openState, putState, closeState, doneState;
    FIELDS(jiQiScaleAnim, openState, putState, closeState, doneState)

    static constexpr float kPutSeconds = 0.16f;
    static constexpr float kInstantBakeSeconds = 0.12f;

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnKaoHu() override;
    void OnRevived() override;
    void OnTapDone() override;

private:
    // The batter goes in and the lid comes down.
    engine::Routine PutIn();
    void Done();
};

class DoneDanZai : public kit::ToppedPlate, public DanZaiInterFace {
    COMPONENT(DoneDanZai, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> danZai, bingQiLin, shuiGuo;
    FIELDS(danZai, bingQiLin, shuiGuo)

    std::string GetSendFoodNotifyID() const override;
    DanZaiConfig GetConfig() const override { return {Holds(bingQiLin), Holds(shuiGuo)}; }

    bool AddDanZai() { return PutBase(); }
    bool AddBingQiLin() { return PutTopping(bingQiLin); }
    bool AddShuiGuo() { return PutTopping(shuiGuo); }

protected:
    const engine::Ref<engine::Object>& Base() const override { return danZai; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {bingQiLin, shuiGuo}; }
};

class NeedDanZai : public kit::MarkedOptionsNeed<DoneDanZai> {
    COMPONENT(NeedDanZai, kit::MarkedOptionsNeed<DoneDanZai>)

public:
    engine::Ref<engine::Object> bingQiLin, shuiGuo;
    FIELDS(bingQiLin, shuiGuo)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_DanZai"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcDanZai);
KIT_TAP_SOURCE(SrcBingQiLin);
KIT_TAP_SOURCE(SrcDanZaiShuiGuo);

}  // namespace danzai
