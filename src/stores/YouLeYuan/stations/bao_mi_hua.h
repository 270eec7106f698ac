#pragma once
// Popcorn: a sugar source melts its sugar in the first empty pot, and the
// corn source pops corn in the first pot whose sugar has melted, so the
// sugar sets the flavour. Melted sugar left waiting for its corn burns;
// popped corn never does. A tap pours a finished pot into the cup on the
// station's one plate (a small or a large cup, set on beforehand), and a tap
// on the plate serves it.

#include "stores/YouLeYuan/stations/you_le_yuan_config.h"

#include "gameplay/kit/effects.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/step_cooker.h"

namespace framework {
class ExternalPrefab;
}

namespace youleyuan {

class DoneBaoMiHua;

class MakeBaoMiHua : public kit::Station {
    COMPONENT(MakeBaoMiHua, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;
    engine::Ref<kit::ScaleHintAnim> srcBei1HintAnim, srcBei2HintAnim, srcYuMiHintAnim;
    engine::Ref<engine::Object> srcT1, srcT2, srcT3, srcYuMi;  // the tutorials point at them
    engine::Ref<kit::SrcBase> srcBeiT1, srcBeiT2;              // the first lesson locks them
    engine::Ref<framework::ExternalPrefab> doneRoot;
    FIELDS(makeItemsRoot, srcBei1HintAnim, srcBei2HintAnim, srcYuMiHintAnim, srcT1, srcT2, srcT3, srcYuMi,
           srcBeiT1, srcBeiT2, doneRoot)

    kit::StationPlan Describe() const override;
    // The plate standing in its holder, or null while a fresh one loads.
    DoneBaoMiHua* Plate() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }

private:
    bool PourFrom(kit::Cooker& pot);

    kit::PlateHolders plates_;  // the one holder, as the kit's plate rows want it
};

// One pot: sugar in, melting, waiting for corn with its ring running, corn
// in, popping, done. The flavour is the cooker's kind.
class MakeBaoMiHuaItem : public kit::StepCooker {
    COMPONENT(MakeBaoMiHuaItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim;
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    FIELDS(skeletonAnim, rootScaleAnim)

    BaoMiHuaType curType() const {
        return static_cast<BaoMiHuaType>(curState == kit::CommonMakeState::Reset ? 0 : kind);
    }
    // The pot's step as the lessons and tests name it.
    enum class MakeBaoMiHuaStep { Wait_Tang = 0, Chao_Tang = 1, Wait_Yu_Mi = 2, Pop = 3, Done = 4, Hu = 5 };
    MakeBaoMiHuaStep curStep() const;

    static constexpr std::string_view kWaitCorn = "wait_corn";

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnTaken(std::string_view ingredient) override;
    void OnRevived() override;
    void OnTap() override;
    void OnDoubleTap() override;

private:
    void Bounce();
};

// The popcorn a cup holds, by flavour (also in the bubble's cup icon).
class BaoMiHuaTypesRoot : public engine::Component {
    COMPONENT(BaoMiHuaTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> t1, t2, t3;
    FIELDS(t1, t2, t3)

    BaoMiHuaType type = BaoMiHuaType::None;
    void SetType(BaoMiHuaType aType);
};

// The plate: one cup, the small or the large one, then the popcorn in it.
class DoneBaoMiHua : public kit::HeldPlate, public BaoMiHuaInterFace {
    COMPONENT(DoneBaoMiHua, kit::HeldPlate)

public:
    engine::Ref<engine::Object> bei1Root, bei2Root, smoke;
    engine::Ref<BaoMiHuaTypesRoot> typesRoot1, typesRoot2;
    FIELDS(bei1Root, bei2Root, smoke, typesRoot1, typesRoot2)

    std::string GetSendFoodNotifyID() const override;
    BaoMiHuaConfig GetConfig() const override;
    void Reset() override;

    bool AddBei1(MakeBaoMiHua& make);
    bool AddBei2();
    bool AddBaoMiHua(BaoMiHuaType type);
    bool CheckIsHaveBei() const { return kit::Shown(bei1Root) || kit::Shown(bei2Root); }
    bool HasPopcorn() const;

    bool HasFood() const override { return CheckIsHaveBei(); }
    bool IsWhole() const override { return HasPopcorn(); }

protected:
private:
    bool AddBei(const engine::Ref<engine::Object>& cup);
};

class NeedBaoMiHua : public kit::PricedOptionsNeed<DoneBaoMiHua> {
    COMPONENT(NeedBaoMiHua, kit::PricedOptionsNeed<DoneBaoMiHua>)

public:
    engine::Ref<engine::Object> bei1, bei2;
    engine::Ref<BaoMiHuaTypesRoot> typesRoot1, typesRoot2;
    FIELDS(bei1, bei2, typesRoot1, typesRoot2)

    kit::OrderPlan Describe() const override;
    // The cup's price on top of the popcorn's.
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

// The six sources, each firing its event; the sugars beyond the first show by their flags.
#define YOULEYUAN_POPCORN_SOURCE(Name)       \
    class Name : public kit::SrcBase {       \
        COMPONENT(Name, kit::SrcBase)        \
                                             \
    public:                                  \
        bool CheckIsUnlock() const override; \
        void OnTap() override;               \
    };
YOULEYUAN_POPCORN_SOURCE(SrcBaoMiHuaT1)
YOULEYUAN_POPCORN_SOURCE(SrcBaoMiHuaT2)
YOULEYUAN_POPCORN_SOURCE(SrcBaoMiHuaT3)
YOULEYUAN_POPCORN_SOURCE(SrcBaoMiHuaYuMi)
YOULEYUAN_POPCORN_SOURCE(SrcBaoMiHuaBeiT1)
YOULEYUAN_POPCORN_SOURCE(SrcBaoMiHuaBeiT2)
#undef YOULEYUAN_POPCORN_SOURCE

}  // namespace youleyuan
