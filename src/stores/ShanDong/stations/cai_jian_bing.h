#pragma once
// Vegetable pancakes on one griddle: a dough sheet, vegetables on it, a
// second sheet that covers it and flips it over; then it cooks by itself.
// From the first sheet on the burn ring runs until the covering sheet goes
// on, so the vegetables and the cover must come within its time together. A
// tap on the done pancake puts one on every empty plate. Each change of the
// griddle's state is told on the bus, and the first lesson's hints follow
// it.

#include "gameplay/kit/effects.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"
#include "gameplay/kit/step_hint.h"

#include "engine/anim/tweens.h"
#include "engine/scene/enum_names.h"

namespace shandong {

class DoneCaiJianBing;
class CaiJianBingGuo;

NAMED_ENUM(CaiJianBingMakeState, int, Reset = 0, Wait_Cai = 1, Wait_Flip = 2, Cooking = 3, Done = 4, Hu = 5)

class MakeCaiJianBing : public kit::StationWithPlates<DoneCaiJianBing> {
    COMPONENT(MakeCaiJianBing, kit::StationWithPlates<DoneCaiJianBing>)

public:
    // The sources, which the lessons point at.
    engine::Ref<engine::Object> srcMianPi, srcCai;
    FIELDS(srcMianPi, srcCai)

    kit::StationPlan Describe() const override;
    CaiJianBingGuo* Griddle() const;

protected:
    void OnStart() override;
};

// The griddle, posed by its step: "bing_di_cooking", then
// "bing_di_cai_cooking_lv<f>" by the pancake's grade, "bing_shang" as it
// flips, "bing_shang_cooking", "bing_shang_done"; burnt, "bing_di_hu",
// "bing_di_cai_hu" or "bing_shang_hu" by the step it burnt in.
class CaiJianBingGuo : public kit::StepCooker {
    COMPONENT(CaiJianBingGuo, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim;
    engine::Ref<kit::JiQiScaleAnim> jiQiScaleAnim;
    FIELDS(skeletonAnim, jiQiScaleAnim)

    CaiJianBingMakeState curState() const;
    // A dough sheet: the first on the empty griddle, or the cover once the
    // vegetables are on; false in any other state.
    bool OnTapSrcMianPi();
    bool OnTapSrcCai();
    void RestoreMake() override;
    void Revive() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnKaoHu() override;

private:
    void Announce();
};

// A hint that pulses while the griddle is in one of its `steps`, in the
// first pancake lesson only.
class MakeCaiJianBingHintAnim : public kit::StepHint {
    COMPONENT(MakeCaiJianBingHintAnim, kit::StepHint)

public:
    std::vector<CaiJianBingMakeState> steps;
    FIELDS(steps)

protected:
    void OnStart() override;

private:
    bool Pulses(CaiJianBingMakeState state) const;
};

// A plate that holds one pancake.
class DoneCaiJianBing : public kit::FoodPlate {
    COMPONENT(DoneCaiJianBing, kit::FoodPlate)

public:
    engine::Ref<engine::Object> caiJianBing;
    FIELDS(caiJianBing)

    std::string GetSendFoodNotifyID() const override;
    bool AddCaiJianBing() { return LandFood(); }

protected:
    const engine::Ref<engine::Object>& Food() const override { return caiJianBing; }
};

class NeedCaiJianBing : public kit::PricedNeed {
    COMPONENT(NeedCaiJianBing, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

// The dough sheets and the vegetables; each shows while the level opens the pancake.
KIT_TAP_SOURCE(SrcCaiJianBingPi);
KIT_TAP_SOURCE(SrcCaiJianBingCai);

}  // namespace shandong
