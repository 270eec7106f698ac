#pragma once
// Roast chicken: a tap on the chicken starts the first free roaster; done,
// it burns after six seconds unless a tap lays it on the first empty plate.
// The side dish goes onto the first plate with a chicken and none yet. The
// counter holds a fixed two roasters and two plates whatever the grades.

#include "stores/ChunJie/stations/chun_jie_config.h"

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

namespace chunjie {

class DoneKaoJi;

class MakeKaoJi : public kit::StationWithPlates<DoneKaoJi> {
    COMPONENT(MakeKaoJi, kit::StationWithPlates<DoneKaoJi>)

public:
    engine::Ref<engine::Object> srcKaoJi, srcPeiCai;
    FIELDS(srcKaoJi, srcPeiCai)

    kit::StationPlan Describe() const override;
    bool OnRequestOutKaoJi();

protected:
    void OnStart() override;
};

// A roaster roasts in one step, posed by the grade of the roasters.
class MakeKaoJiItem : public kit::StepCooker {
    COMPONENT(MakeKaoJiItem, kit::StepCooker)

public:
    engine::Ref<engine::Object>
        skeletonAnim;  // the roaster, posed standby_<g>, cooking_<g>, done_<g>, hu_<g>
    FIELDS(skeletonAnim)

    std::string standbyName, cookingName, doneName, huName;

protected:
    void OnStart() override;
    kit::StepPlan Plan() const override;
};

class DoneKaoJi : public kit::FoodPlate, public KaoJiInterFace {
    COMPONENT(DoneKaoJi, kit::FoodPlate)

public:
    engine::Ref<engine::Object> kaoJi, peiCai;
    engine::Ref<kit::TapItem> tapArea2;  // a second place to tap the plate
    FIELDS(kaoJi, peiCai, tapArea2)

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    KaoJiConfig GetConfig() const override;
    bool AddKaoJi() { return LandFood(); }
    bool AddPeiCai() { return PutTopping(peiCai); }

protected:
    void OnStart() override;
    const engine::Ref<engine::Object>& Food() const override { return kaoJi; }
};

class NeedKaoJi : public kit::MarkedOptionsNeed<DoneKaoJi> {
    COMPONENT(NeedKaoJi, kit::MarkedOptionsNeed<DoneKaoJi>)

public:
    engine::Ref<engine::Object> peiCai;
    FIELDS(peiCai)

    std::string GetSendFoodNotifyID() const override;

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcKaoJi);
KIT_TAP_SOURCE(SrcKaoJiPeiCai);

}  // namespace chunjie
