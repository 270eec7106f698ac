#pragma once
// Fried noodles: a tap on the noodles puts them into the first idle wok; a
// tap on the fried noodles moves them onto the first empty plate, where
// vegetables and meat may go on top. A plate with noodles is served by a tap
// to a customer who ordered the same toppings; noodles left in the wok burn.

#include "stores/XinJiang/stations/xin_jiang_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_plate.h"

namespace xinjiang {

class DoneChaoMian;

class MakeChaoMian : public kit::StationWithPlates<DoneChaoMian> {
    COMPONENT(MakeChaoMian, kit::StationWithPlates<DoneChaoMian>)

public:
    engine::Ref<engine::Object> srcChaoMian, srcRou, srcCai;  // the lessons point at them
    FIELDS(srcChaoMian, srcRou, srcCai)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;
};

// One wok, its noodles in the clips of the noodles' grade.
class MakeChaoMianItem : public kit::PosedCooker {
    COMPONENT(MakeChaoMianItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

class DoneChaoMian : public kit::ToppedPlate, public ChaoMianInterFace {
    COMPONENT(DoneChaoMian, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> chaoMian, rou, cai, doneSmoke;
    FIELDS(chaoMian, rou, cai, doneSmoke)

    std::string GetSendFoodNotifyID() const override;
    ChaoMianConfig GetConfig() const override { return {Holds(cai), Holds(rou)}; }

    bool AddChaoMian() { return PutBase(); }
    bool AddRou() { return PutTopping(rou); }
    bool AddCai() { return PutTopping(cai); }

protected:
    const engine::Ref<engine::Object>& Base() const override { return chaoMian; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {rou, cai}; }
    std::vector<engine::Ref<engine::Object>> WithBase() const override { return {doneSmoke}; }
};

class NeedChaoMian : public kit::PricedMarkedNeed<DoneChaoMian> {
    COMPONENT(NeedChaoMian, kit::PricedMarkedNeed<DoneChaoMian>)

public:
    engine::Ref<engine::Object> rou, cai;
    FIELDS(rou, cai)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcChaoMian);
KIT_TAP_SOURCE(SrcChaoMianCai);
KIT_TAP_SOURCE(SrcChaoMianRou);

}  // namespace xinjiang
