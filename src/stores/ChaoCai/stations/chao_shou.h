#pragma once
// Wontons: a tap on the raw wontons puts a batch into the first idle pot,
// which boils it; a tap on the done pot tips the wontons into the first
// empty bowl, where chili oil and greens may go on top. A bowl with wontons
// is served by a tap to a customer who ordered the same toppings; wontons
// left in the pot burn. The pots and the bowls grow with two items.

#include "stores/ChaoCai/stations/chao_cai_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_plate.h"

namespace chaocai {

class DoneChaoShou;

class MakeChaoShou : public kit::StationWithPlates<DoneChaoShou> {
    COMPONENT(MakeChaoShou, kit::StationWithPlates<DoneChaoShou>)

public:
    std::vector<engine::Ref<engine::Object>> boardRoots;
    engine::Ref<engine::Object> srcChaoShou, srcHongYou, srcQingCai;
    FIELDS(boardRoots, srcChaoShou, srcHongYou, srcQingCai)

    kit::StationPlan Describe() const override;
    // Boiled wontons into the first empty bowl.
    bool OnRequestOutChaoShou();
    // Chili oil or greens onto the first bowl that takes them; false when none does.
    bool OnTapSrcChaoShouYou();
    bool OnTapSrcChaoShouCai();

protected:
    void OnCreate() override;
    void OnStart() override;
};

// One pot: the wontons go in, boil faster at higher grades, wait done and burn.
class MakeChaoShouItem : public kit::PosedCooker {
    COMPONENT(MakeChaoShouItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

class DoneChaoShou : public kit::ToppedPlate, public ChaoShouInterFace {
    COMPONENT(DoneChaoShou, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> chaoShou, hongYou, qingCai, smoke;
    FIELDS(chaoShou, hongYou, qingCai, smoke)

    std::string GetSendFoodNotifyID() const override;
    ChaoShouConfig GetConfig() const override { return {Holds(hongYou), Holds(qingCai)}; }

    bool AddChaoShou() { return PutBase(); }
    bool AddHongYou() { return PutTopping(hongYou); }
    bool AddQingCai() { return PutTopping(qingCai); }

protected:
    const engine::Ref<engine::Object>& Base() const override { return chaoShou; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {hongYou, qingCai}; }
    std::vector<engine::Ref<engine::Object>> WithBase() const override { return {smoke}; }
};

class NeedChaoShou : public kit::MarkedOptionsNeed<DoneChaoShou> {
    COMPONENT(NeedChaoShou, kit::MarkedOptionsNeed<DoneChaoShou>)

public:
    engine::Ref<engine::Object> hongYou, qingCai;
    FIELDS(hongYou, qingCai)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_ChaoShou"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcChaoShou);
KIT_TAP_SOURCE(SrcChaoShouYou);
KIT_TAP_SOURCE(SrcChaoShouCai);

}  // namespace chaocai
