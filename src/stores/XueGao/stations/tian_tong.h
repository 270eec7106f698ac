#pragma once
// The sweet drink: one to three dispensers fill cups by themselves, when the
// story visitor orders, when rush time starts and again whenever a cup has
// left. A full cup waits in its dispenser; the topping goes onto the first
// cup without one. The drink never spoils, and only a topped cup can be
// thrown away.

#include "stores/XueGao/stations/xue_gao_config.h"

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_cup.h"

namespace xuegao {

class MakeTianTong : public kit::ToppedDispenserStation {
    COMPONENT(MakeTianTong, kit::ToppedDispenserStation)

public:
    engine::Ref<engine::Object> srcP1;
    FIELDS(srcP1)

    kit::StationPlan Describe() const override;
    bool AddP1();

protected:
    std::string_view ToppingEvent() const override;
    bool TopCup() override { return AddP1(); }
};

// One dispenser, pouring in the clip of its own grade and the drink's.
class MakeTianTongItem : public kit::DispenserMachine {
    COMPONENT(MakeTianTongItem, kit::DispenserMachine)

public:
    std::string standbyAnimName, cookingAnimName;

    kit::Recipe Describe() const override;

protected:
    void OnCreate() override;
    void ShowPouring(bool pouring, float speed) override;
    void PlaceCup(engine::Object& cup) override;
};

class DoneTianTong : public kit::ToppedCup, public TianTongInterFace {
    COMPONENT(DoneTianTong, kit::ToppedCup)

public:
    engine::Ref<engine::Object> p1;
    FIELDS(p1)

    std::string GetSendFoodNotifyID() const override;
    TianTongConfig GetConfig() const override { return {HasTopping()}; }
    bool AddP1() { return PutTopping(1.1f); }

protected:
    const engine::Ref<engine::Object>& Topping() const override { return p1; }
};

class NeedTianTong : public kit::ToppingNeed<DoneTianTong> {
    COMPONENT(NeedTianTong, kit::ToppingNeed<DoneTianTong>)

public:
    kit::ToppingOrder Describe() const override;
};

KIT_TAP_SOURCE(SrcTianTongP1);

}  // namespace xuegao
