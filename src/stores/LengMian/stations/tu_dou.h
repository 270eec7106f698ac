#pragma once
// Fried potatoes: a tap on the potatoes starts the first idle fryer; done
// potatoes wait in the fryer, burning if left, until a tap moves them into
// the first empty bowl, where scallion and chili may go on top. A bowl is
// served by a tap to a customer who ordered the same toppings. Each fryer's
// place shows a still picture of an idle fryer while the grade leaves it shut.

#include "stores/LengMian/stations/leng_mian_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_plate.h"

namespace lengmian {

class DoneTuDou;

class MakeTuDou : public kit::StationWithPlates<DoneTuDou> {
    COMPONENT(MakeTuDou, kit::StationWithPlates<DoneTuDou>)

public:
    std::vector<engine::Ref<engine::Object>> staticItemsRoot;  // an idle fryer's picture, one a place
    // The dish's sources, for tutorial steps to point at.
    engine::Ref<engine::Object> srcTuDou, srcCong, srcLaJiao;
    FIELDS(staticItemsRoot, srcTuDou, srcCong, srcLaJiao)

    kit::StationPlan Describe() const override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

// One fryer, posed frying, done and burnt by the potatoes' grade.
class MakeTuDouItem : public kit::PosedCooker {
    COMPONENT(MakeTuDouItem, kit::PosedCooker)

public:
    std::string standbyAnim = "standby", zhaAnimName, shuAnimName, huAnimName;

    kit::Recipe Describe() const override;

protected:
    void OnCreate() override;
    kit::CookPoses NamePoses() const override;
};

class DoneTuDou : public kit::ToppedPlate, public TuDouInterFace {
    COMPONENT(DoneTuDou, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> tuDou, cong, laJiao, yaQian, doneSmoke;
    FIELDS(tuDou, cong, laJiao, yaQian, doneSmoke)

    std::string GetSendFoodNotifyID() const override;
    TuDouConfig GetConfig() const override { return {Holds(cong), Holds(laJiao)}; }

    bool AddTuDou() { return PutBase(); }
    bool AddCong() { return PutTopping(cong); }
    bool AddLaJiao() { return PutTopping(laJiao); }

protected:
    const engine::Ref<engine::Object>& Base() const override { return tuDou; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {cong, laJiao}; }
    std::vector<engine::Ref<engine::Object>> WithBase() const override { return {yaQian, doneSmoke}; }
};

class NeedTuDou : public kit::PricedMarkedNeed<DoneTuDou> {
    COMPONENT(NeedTuDou, kit::PricedMarkedNeed<DoneTuDou>)

public:
    engine::Ref<engine::Object> cong, laJiao;
    FIELDS(cong, laJiao)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcTuDou);
KIT_TAP_SOURCE(SrcTuDouCong);
KIT_TAP_SOURCE(SrcTuDouLaJiao);

}  // namespace lengmian
