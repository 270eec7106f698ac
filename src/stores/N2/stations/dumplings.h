#pragma once
// Sweet dumplings, boiled and fried. A tap on the dumplings starts the first
// idle pot (or pan); a tap on the done pot tips them into the first empty
// bowl (or plate), where a topping may go on: the boiled ones take one of
// two, never both, the fried ones their one. A bowl is served by a tap to a
// customer who ordered the same; dumplings left in the pot burn. Pots, pans,
// bowls and plates grow with their items.

#include "stores/N2/stations/n2_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_plate.h"

namespace n2 {

class DoneTangYuan;
class DoneZhaTangYuan;

class MakeTangYuan : public kit::StationWithPlates<DoneTangYuan> {
    COMPONENT(MakeTangYuan, kit::StationWithPlates<DoneTangYuan>)

public:
    engine::Ref<kit::SrcBase> srcTangYuan;
    engine::Ref<engine::Object> srcP1, srcP2;
    FIELDS(srcTangYuan, srcP1, srcP2)

    kit::StationPlan Describe() const override;
    // Boiled dumplings into the first empty bowl.
    bool OnRequestOutTangYuan();

protected:
    void OnStart() override;
};

class MakeZhaTangYuan : public kit::StationWithPlates<DoneZhaTangYuan> {
    COMPONENT(MakeZhaTangYuan, kit::StationWithPlates<DoneZhaTangYuan>)

public:
    engine::Ref<engine::Object> srcTangYuan, srcP1;
    FIELDS(srcTangYuan, srcP1)

    kit::StationPlan Describe() const override;
    // Fried dumplings onto the first empty plate.
    bool OnRequestOutZhaTangYuan();

protected:
    void OnStart() override;
};

// One pot: the dumplings go in under the lid, boil faster at higher grades,
// wait done and burn.
class MakeTangYuanItem : public kit::PosedCooker {
    COMPONENT(MakeTangYuanItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

// One frying pan, alike but with its own sounds.
class MakeZhaTangYuanItem : public kit::PosedCooker {
    COMPONENT(MakeZhaTangYuanItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

class DoneTangYuan : public kit::ToppedPlate, public TangYuanInterFace {
    COMPONENT(DoneTangYuan, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> tangYuan, p1, p2, smoke;
    FIELDS(tangYuan, p1, p2, smoke)

    std::string GetSendFoodNotifyID() const override;
    TangYuanConfig GetConfig() const override { return {Holds(p1), Holds(p2)}; }

    bool AddTangYuan() { return PutBase(); }
    // One topping a bowl: the other refuses once one is on.
    bool AddP1() { return !Holds(p2) && PutTopping(p1); }
    bool AddP2() { return !Holds(p1) && PutTopping(p2); }

protected:
    const engine::Ref<engine::Object>& Base() const override { return tangYuan; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {p1, p2}; }
    std::vector<engine::Ref<engine::Object>> WithBase() const override { return {smoke}; }
};

class DoneZhaTangYuan : public kit::ToppedPlate, public ZhaTangYuanInterFace {
    COMPONENT(DoneZhaTangYuan, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> tangYuan, p1, smoke;
    FIELDS(tangYuan, p1, smoke)

    std::string GetSendFoodNotifyID() const override;
    ZhaTangYuanConfig GetConfig() const override { return {Holds(p1)}; }

    bool AddTangYuan() { return PutBase(); }
    bool AddP1() { return PutTopping(p1); }

protected:
    const engine::Ref<engine::Object>& Base() const override { return tangYuan; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {p1}; }
    std::vector<engine::Ref<engine::Object>> WithBase() const override { return {smoke}; }
};

class NeedTangYuan : public kit::MarkedOptionsNeed<DoneTangYuan> {
    COMPONENT(NeedTangYuan, kit::MarkedOptionsNeed<DoneTangYuan>)

public:
    engine::Ref<engine::Object> p1, p2;
    FIELDS(p1, p2)

    std::string GetSendFoodNotifyID() const override;

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

class NeedZhaTangYuan : public kit::ToppingNeed<DoneZhaTangYuan> {
    COMPONENT(NeedZhaTangYuan, kit::ToppingNeed<DoneZhaTangYuan>)

public:
    kit::ToppingOrder Describe() const override;
};

}  // namespace n2
