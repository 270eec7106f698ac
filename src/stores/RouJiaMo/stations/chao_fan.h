#pragma once
// Fried rice: rice fries in a wok, is tipped onto a plate, and may take a
// chicken leg and greens there; a plate of rice is served by a tap to a
// customer who ordered the same toppings. Rice left too long in the wok burns.

#include "stores/RouJiaMo/stations/rou_jia_mo_config.h"

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"

namespace roujiamo {

class DoneChaoFan;

class MakeChaoFan : public kit::StationWithPlates<DoneChaoFan> {
    COMPONENT(MakeChaoFan, kit::StationWithPlates<DoneChaoFan>)

public:
    engine::Ref<engine::Object> srcChaoFan, srcJiTui, srcQingCai;
    FIELDS(srcChaoFan, srcJiTui, srcQingCai)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;

private:
    bool OnRequestOutChaoFan();
};

class MakeChaoFanItem : public kit::PosedCooker {
    COMPONENT(MakeChaoFanItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

class DoneChaoFan : public kit::HeldPlate, public ChaoFanInterFace {
    COMPONENT(DoneChaoFan, kit::HeldPlate)

public:
    engine::Ref<engine::Object> chaoFan, jiTui, qingCai, doneSmoke;
    FIELDS(chaoFan, jiTui, qingCai, doneSmoke)

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    ChaoFanConfig GetConfig() const override;
    bool HasFood() const override;

    bool AddChaoFan();
    bool AddJiTui() { return PutTopping(jiTui); }
    bool AddQingCai() { return PutTopping(qingCai); }
};

class NeedChaoFan : public kit::MarkedOptionsNeed<DoneChaoFan> {
    COMPONENT(NeedChaoFan, kit::MarkedOptionsNeed<DoneChaoFan>)

public:
    engine::Ref<engine::Object> jiTui, qingCai;
    FIELDS(jiTui, qingCai)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_ChaoFan"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcChaoFan);
KIT_TAP_SOURCE(SrcChaoFanJiTui);
KIT_TAP_SOURCE(SrcChaoFanCai);

}  // namespace roujiamo
