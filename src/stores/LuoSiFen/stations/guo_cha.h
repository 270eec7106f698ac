#pragma once
// Fruit tea: a machine over each cup place comes down, pours and lifts, by
// itself, when the story visitor orders, when rush time starts and whenever
// a tea has left its place. The finished tea waits in its place; the P1
// source tops the first tea without it. Tea never burns, and only a topped
// tea can be thrown away.

#include "stores/LuoSiFen/stations/luo_si_fen_config.h"

#include "gameplay/kit/dispenser.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/topped_cup.h"

namespace luosifen {

class MakeGuoCha : public kit::ToppedDispenserStation {
    COMPONENT(MakeGuoCha, kit::ToppedDispenserStation)

public:
    engine::Ref<engine::Object> srcP1;
    FIELDS(srcP1)

    kit::StationPlan Describe() const override;
    // The P1 onto the first tea that has none.
    bool AddP1();

protected:
    std::string_view ToppingEvent() const override;
    bool TopCup() override { return AddP1(); }
};

// One cup place: the machine (`jiQiAnimation`) comes down for a lead-in that
// even the instant-cook prop waits out, then the cup fills under the stream.
class MakeGuoChaItem : public kit::DispenserMachine {
    COMPONENT(MakeGuoChaItem, kit::DispenserMachine)

public:
    engine::Ref<engine::Object> beiZiAnim, shuiLiuParticle;
    engine::Ref<engine::Object> teaRising;  // the tea rising in the cup as it pours
    std::shared_ptr<const engine::Template> doneItemPrefab;
    FIELDS(beiZiAnim, shuiLiuParticle, teaRising, doneItemPrefab)

    std::string beiZiStandbyAnimName, beiZiDaoAnimName;

    kit::Recipe Describe() const override;

protected:
    void OnCreate() override;
    engine::Routine Making() override { return Pour(false); }
    engine::Routine DoMakeInstant() override { return Pour(true); }
    const std::shared_ptr<const engine::Template>& CupTemplate() const override { return doneItemPrefab; }
    void ShowPouring(bool pouring, float speed) override;

private:
    engine::Routine Pour(bool instant);
};

class DoneGuoCha : public kit::ToppedCup, public GuoChaInterFace {
    COMPONENT(DoneGuoCha, kit::ToppedCup)

public:
    engine::Ref<engine::Object> p1;
    FIELDS(p1)

    std::string GetSendFoodNotifyID() const override;
    GuoChaConfig GetConfig() const override { return {HasTopping()}; }
    // A tea on its way out takes no topping.
    bool AddP1() { return CanTap() && PutTopping(); }

protected:
    const engine::Ref<engine::Object>& Topping() const override { return p1; }
};

class NeedGuoCha : public kit::ToppingNeed<DoneGuoCha> {
    COMPONENT(NeedGuoCha, kit::ToppingNeed<DoneGuoCha>)

public:
    kit::ToppingOrder Describe() const override;
};

}  // namespace luosifen
