#pragma once
// Grilled cold noodles. A tap on the noodle sheets starts a portion on the
// first free griddle cooker: the egg is spread and the sheet turned by
// itself, then it waits for onion and sausage in either order; with both on
// it is brushed, rolled and cut by itself. A tap on the finished cooker
// moves the portion onto the first empty plate, where greens and tomato may
// go on top, and a plate is served by a tap to a customer who ordered the
// same toppings. A burn countdown runs while the sheet waits for its two
// toppings and again once the portion is done; when it runs out the portion
// burns, and a revive brings it back to the step in which it burnt.

#include "stores/LengMian/stations/leng_mian_config.h"

#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/scale_anims.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"
#include "gameplay/kit/step_hint.h"
#include "gameplay/kit/topped_plate.h"

#include "engine/anim/tweens.h"
#include "framework/assets/external_prefab.h"

namespace lengmian {

NAMED_ENUM(MakeLengMianStep, int, Wait_Mian_Pi = 0, Wait_Ji_Dan = 1, Tan_Ji_Dan_And_Fan_Mian = 2,
           Wait_Pei_Liao = 3, Shua_Jiang_Qie_Duan = 4, Done = 5, Hu = 6)

class DoneLengMian;
class MakeLengMianItem;

class MakeLengMian : public kit::StationWithPlates<DoneLengMian> {
    COMPONENT(MakeLengMian, kit::StationWithPlates<DoneLengMian>)

public:
    // The dish's sources, for tutorial steps to point at.
    engine::Ref<engine::Object> srcLengMianPi, srcLengMianYangCong, srcLengMianChang, srcQingCai, srcFanQie;
    FIELDS(srcLengMianPi, srcLengMianYangCong, srcLengMianChang, srcQingCai, srcFanQie)

    kit::StationPlan Describe() const override;
    // The shown cookers, in the order taps look for one.
    std::vector<MakeLengMianItem*> Griddles() const { return CookersOf<MakeLengMianItem>(); }
    void OnSourceTap() override;

protected:
    void OnStart() override;
};

// One griddle cooker, a plan of steps: the sheet goes on, the egg is spread
// and the sheet turned, onion and sausage go on in either order, and the
// sheet is rolled, brushed and cut. Every wait is divided by the griddle's
// speed, and most clips play faster by it.
class MakeLengMianItem : public kit::StepCooker {
    COMPONENT(MakeLengMianItem, kit::StepCooker)

public:
    using Step = MakeLengMianStep;

    // The burnt portion's looks: before the sausage was on, waiting with it, done.
    std::shared_ptr<const engine::Template> lengMiangHu1, lengMiangHu2, lengMiangHu3;
    engine::Ref<engine::Object> skeletonAnimTanDan, skeletonAnimFanMian, skeletonAnimYangCong,
        skeletonAnimXiangChang, skeletonAnimShuaZi, skeletonAnimShuaJiangQie;
    engine::Ref<engine::Object> rollAnimDown, rollAnimUp, rollAnimFinish;
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    engine::Ref<kit::ScaleToAnim> makeRootScaleToAnim;
    FIELDS(lengMiangHu1, lengMiangHu2, lengMiangHu3, skeletonAnimTanDan, skeletonAnimFanMian,
           skeletonAnimYangCong, skeletonAnimXiangChang, skeletonAnimShuaZi, skeletonAnimShuaJiangQie,
           rollAnimDown, rollAnimUp, rollAnimFinish, rootScaleAnim, makeRootScaleToAnim)

    float animTimeScale = 1;
    Step curStep = Step::Wait_Mian_Pi;
    Step preKaoHuStep = Step::Wait_Mian_Pi;
    std::string addCongAnimName, addChangAnimName;
    bool isAddedCong = false, isAddedChang = false;  // taken onto the sheet
    std::shared_ptr<const engine::Template> curLengMiangHu;

    // Each answers whether the cooker took the ingredient.
    bool TryAddMianPi();
    bool TryAddYangCong() { return TryAdd(kOnion); }
    bool TryAddXiangChang() { return TryAdd(kSausage); }
    void RestoreMake() override;
    void Revive() override;

protected:
    static constexpr std::string_view kOnion = "onion", kSausage = "sausage";

    void OnCreate() override;
    void OnStart() override;
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnTaken(std::string_view ingredient) override;
    void OnKaoHu() override;
    void OnRevived() override;
    std::shared_ptr<const engine::Template> BurntFood() const override { return curLengMiangHu; }

private:
    void SetStep(Step step);
    bool BothToppingsOn() const { return isAddedCong && isAddedChang; }
};

// Pulses on a source while a cooker waits for it, on the first levels and
// while the griddle is still the first one.
class MakeLengMianHintAnim : public kit::StepHint {
    COMPONENT(MakeLengMianHintAnim, kit::StepHint)

public:
    static constexpr int kLastHintLevel = 503;

    MakeLengMianStep step = MakeLengMianStep::Wait_Mian_Pi;
    FIELDS(step)

protected:
    void OnStart() override;
};

class DoneLengMian : public kit::ToppedPlate, public LengMianInterFace {
    COMPONENT(DoneLengMian, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> lengMian, qingCai, fanQie, smokeDone;
    FIELDS(lengMian, qingCai, fanQie, smokeDone)

    std::string GetSendFoodNotifyID() const override;
    LengMianConfig GetConfig() const override { return {Holds(qingCai), Holds(fanQie)}; }

    bool AddLengMian() { return PutBase(); }
    bool AddQingCai() { return PutTopping(qingCai); }
    bool AddFanQie() { return PutTopping(fanQie); }

protected:
    const engine::Ref<engine::Object>& Base() const override { return lengMian; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {qingCai, fanQie}; }
    std::vector<engine::Ref<engine::Object>> WithBase() const override { return {smokeDone}; }
};

class NeedLengMian : public kit::PricedMarkedNeed<DoneLengMian> {
    COMPONENT(NeedLengMian, kit::PricedMarkedNeed<DoneLengMian>)

public:
    engine::Ref<engine::Object> qingCai, fanQie;
    FIELDS(qingCai, fanQie)

    kit::OrderPlan Describe() const override;

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcLengMianPi);

// Onion and sausage stop their hint once tapped.
class SrcLengMianYangCong : public kit::SrcBase {
    COMPONENT(SrcLengMianYangCong, kit::SrcBase)

public:
    engine::Ref<MakeLengMianHintAnim> hintAnim;
    FIELDS(hintAnim)

    void OnTap() override;
};

class SrcLengMianChang : public kit::SrcBase {
    COMPONENT(SrcLengMianChang, kit::SrcBase)

public:
    engine::Ref<MakeLengMianHintAnim> hintAnim;
    FIELDS(hintAnim)

    void OnTap() override;
};

KIT_TAP_SOURCE(SrcLengMianQingCai);
KIT_TAP_SOURCE(SrcLengMianFanQie);

}  // namespace lengmian
