#pragma once
// Pancakes: a dough griddle bakes the base (the dough goes on, one side
// bakes, it flips, the other side bakes) and an egg pan fries the egg. A tap
// on a done base lays it on the first empty plate, a tap on a done egg puts
// it, with sauce and greens, on the first plate holding a base alone; a plate
// with both is served by a tap. Both burn when left done. The griddle's grade
// sets the time; the egg's grade its look, its extra toppings and the price.
// The kitchen's places are all used, whatever the grades.

#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"
#include "gameplay/kit/topped_plate.h"

namespace malatang {

class DoneDaBing;

class MakeDaBing : public kit::StationWithPlates<DoneDaBing> {
    COMPONENT(MakeDaBing, kit::StationWithPlates<DoneDaBing>)

public:
    std::vector<engine::Ref<engine::Object>> makeDanItemsRoot;
    engine::Ref<engine::Object> srcMian, srcDan;
    FIELDS(makeDanItemsRoot, srcMian, srcDan)

    kit::StationPlan Describe() const override;
    // The egg pans of the shown places, in place order.
    std::vector<kit::Cooker*> EggCookers() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnNpcAllFoodReceived() override;
    void OnGameEnd() override;
};

// A griddle or an egg pan: a puff as the food goes on, then its steps.
class DaBingCooker : public kit::StepCooker {
    COMPONENT(DaBingCooker, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim, smokeStart;
    FIELDS(skeletonAnim, smokeStart)

    float speedScale = 1;
    void RestoreMake() override;

protected:
    void OnStep(int step) override;
};

class MakeDaBingMianItem : public DaBingCooker {
    COMPONENT(MakeDaBingMianItem, DaBingCooker)

public:
    std::string putAnimName = "cooking3", jian1AnimName = "cooking1", fanMianAnimName = "fanmian",
                jian2AnimName = "cooking2", shuAnimName = "done", huAnimName = "hu";

protected:
    kit::StepPlan Plan() const override;
};

class MakeDaBingDanItem : public DaBingCooker {
    COMPONENT(MakeDaBingDanItem, DaBingCooker)

public:
    std::string putAnimName, jianAnimName, shuAnimName, huAnimName;

protected:
    void OnCreate() override;
    kit::StepPlan Plan() const override;
};

class DoneDaBing : public kit::ToppedPlate {
    COMPONENT(DoneDaBing, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> bingBottom, bingTop, cai, dan, jiao, chang, smokeDone, jiang, jiangAnim;
    FIELDS(bingBottom, bingTop, cai, dan, jiao, chang, smokeDone, jiang, jiangAnim)

    std::string GetSendFoodNotifyID() const override;
    bool IsCanSend() const { return Holds(bingBottom) && Holds(dan); }
    bool IsHaveBingNoDan() const { return Holds(bingBottom) && !Holds(dan); }
    bool IsWhole() const override { return IsCanSend(); }
    bool AddMian();
    bool AddDan();
    void Reset() override;

protected:
    void OnDestroy() override;
    const engine::Ref<engine::Object>& Base() const override { return bingBottom; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override {
        return {bingTop, cai, dan, jiao, chang, smokeDone, jiang};
    }

private:
    std::unique_ptr<actions::CCNode> sauceNode;
};

// The bubble's pancake shows the extra toppings of the egg's grade.
class NeedDaBing : public kit::PricedNeed {
    COMPONENT(NeedDaBing, kit::PricedNeed)

public:
    engine::Ref<engine::Object> jiao, chang;
    FIELDS(jiao, chang)

    kit::OrderPlan Describe() const override;

protected:
    void OnStart() override;
};

KIT_TAP_SOURCE(SrcDaBingMian);
KIT_TAP_SOURCE(SrcDaBingDan);

}  // namespace malatang
