#pragma once
// Cakes: a tap on the cake tin puts a cake into the first idle oven; a tap on
// a baked cake moves it straight onto the first empty plate, where cream and
// fruit may go on top. A plate with a cake is served by a tap to a customer
// who ordered the same toppings; a cake left in the oven burns.

#include "stores/DanGao/stations/dan_gao_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_plate.h"

namespace dangao {

class DoneDanGao;

class MakeDanGao : public kit::StationWithPlates<DoneDanGao> {
    COMPONENT(MakeDanGao, kit::StationWithPlates<DoneDanGao>)

public:
    engine::Ref<engine::Object> srcDanGao, srcNaiRou, srcShuiGuo;
    FIELDS(srcDanGao, srcNaiRou, srcShuiGuo)

    kit::StationPlan Describe() const override;
    // A baked cake onto the first plate that takes it.
    bool OnRequestOutDanGao();

protected:
    void OnStart() override;
};

class MakeDanGaoItem : public kit::PosedCooker {
    COMPONENT(MakeDanGaoItem, kit::PosedCooker)

public:
    float speedScale = 1;  // how fast the baking plays

    kit::Recipe Describe() const override;

protected:
    void OnCreate() override;
    kit::CookPoses NamePoses() const override;
    void OnKaoHu() override;
};

class DoneDanGao : public kit::ToppedPlate, public DanGaoInterFace {
    COMPONENT(DoneDanGao, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> danGao, naiYou, shuiGuo;
    FIELDS(danGao, naiYou, shuiGuo)

    std::string GetSendFoodNotifyID() const override;
    DanGaoConfig GetConfig() const override { return {Holds(naiYou), Holds(shuiGuo)}; }

    bool AddDanGao() { return PutBase(); }
    bool AddNaiYou();
    bool AddShuiGuo() { return PutTopping(shuiGuo); }

protected:
    const engine::Ref<engine::Object>& Base() const override { return danGao; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {naiYou, shuiGuo}; }
};

class NeedDanGao : public kit::PricedMarkedNeed<DoneDanGao> {
    COMPONENT(NeedDanGao, kit::PricedMarkedNeed<DoneDanGao>)

public:
    engine::Ref<engine::Object> naiYou, shuiGuo;
    FIELDS(naiYou, shuiGuo)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcDanGao);
KIT_TAP_SOURCE(SrcDanGaoNaiYou);
KIT_TAP_SOURCE(SrcDanGaoShuiGuo);

}  // namespace dangao
