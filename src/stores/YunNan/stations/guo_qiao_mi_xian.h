#pragma once
// Crossing-the-bridge noodles: a bowl takes three parts in any order, each
// from its own tap. A tap on the noodle pot cooks a batch of as many portions
// as its grade, and each tap on the done pot hands one portion to a bowl;
// noodles never burn. A soup source starts the first free soup pot on its
// soup, and a tap on the done soup pours it into a bowl; soup left in its pot
// burns. The topping goes straight into a bowl. Each part goes to the bowl
// that lacks it and holds most already, the first of those; a whole bowl is
// served by a tap to a customer who ordered its soup, and a bowl with soup in
// it can be thrown away by a double tap.

#include "stores/YunNan/stations/kinds.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

namespace yunnan {
namespace GameEvent = gamecore::GameEvent;

class DoneGuoQiaoMiXian;
class GuoQiaoMiXianGuo;

class MakeGuoQiaoMiXian : public kit::StationWithPlates<DoneGuoQiaoMiXian> {
    COMPONENT(MakeGuoQiaoMiXian, kit::StationWithPlates<DoneGuoQiaoMiXian>)

public:
    engine::Ref<GuoQiaoMiXianGuo> miXianGuo;
    engine::Ref<engine::Object> srcT1, srcT2, srcP1;
    FIELDS(miXianGuo, srcT1, srcT2, srcP1)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;
    void OnNpcAllFoodReceived() override;
    void OnGameEnd() override;
};

// A cooker whose first lesson may ask it to cook in a short guide time.
class GuidedCooker : public kit::StepCooker {
    COMPONENT(GuidedCooker, kit::StepCooker)

public:
    // Set by the first lesson: the next cook takes the guide's short time.
    bool isAccelerateForGuide = false;

protected:
    // The cook step: the recipe's time, the guide's, or the instant prop's.
    kit::CookStep CookStep(std::vector<kit::LookPlay> looks) const;
    void OnStep(int step) override;

private:
    bool guideCook_ = false;
};

// The noodle pot: a tap cooks a batch, and each tap on the done batch gives a
// portion to a bowl until none is left.
class GuoQiaoMiXianGuo : public GuidedCooker {
    COMPONENT(GuoQiaoMiXianGuo, GuidedCooker)

public:
    engine::Ref<engine::Object> guoAnim;
    std::vector<engine::Ref<engine::Object>> portions;  // one picture a portion left
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    FIELDS(guoAnim, portions, rootScaleAnim)

    int curCanUseCount = 0;  // portions left in the done batch

    // Any portions left are dropped with the batch.
    void RestoreMake() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStart() override;
    void OnStep(int step) override;
    void OnTap() override;
    void OnTapDone() override;

private:
    void ShowPortions();
};

// One soup pot, started by a soup source on its soup.
class MakeGuoQiaoMiXianItem : public GuidedCooker {
    COMPONENT(MakeGuoQiaoMiXianItem, GuidedCooker)

public:
    engine::Ref<engine::Object> skeletonAnim, soupT1, soupT2;
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    FIELDS(skeletonAnim, soupT1, soupT2, rootScaleAnim)

    GuoQiaoMiXianType curType() const { return GuoQiaoMiXianType(kind); }

protected:
    kit::StepPlan Plan() const override;
    void OnStart() override;
    void OnStep(int step) override;
};

class DoneGuoQiaoMiXian : public kit::PartsPlate, public GuoQiaoMiXianInterFace {
    COMPONENT(DoneGuoQiaoMiXian, kit::PartsPlate)

public:
    engine::Ref<GuoQiaoMiXianTypesRoot> tang;
    engine::Ref<engine::Object> miXian, p1Part1, p1Part2;
    FIELDS(tang, miXian, p1Part1, p1Part2)

    std::string GetSendFoodNotifyID() const override {
        return std::string(GameEvent::Request_Send_GuoQiaoMiXian);
    }
    GuoQiaoMiXianConfig GetConfig() const override;
    // Served only with noodles, a soup and the topping all in.
    bool IsWhole() const override;
    void Reset() override;

protected:
    kit::PartsPlan Plan() const override;
    void OnAdded(std::string_view part, int count) override;
};

class NeedGuoQiaoMiXian : public kit::PricedMarkedNeed<DoneGuoQiaoMiXian> {
    COMPONENT(NeedGuoQiaoMiXian, kit::PricedMarkedNeed<DoneGuoQiaoMiXian>)

public:
    engine::Ref<GuoQiaoMiXianTypesRoot> tang;
    FIELDS(tang)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
    void ShowOptions() override;
};

class SrcGuoQiaoMiXianT1 : public kit::SrcBase {
    COMPONENT(SrcGuoQiaoMiXianT1, kit::SrcBase)

public:
    void OnTap() override {
        ExecHandlers(GameEvent::Tap_Src_GuoQiaoMiXian_Tang_T1, int(GuoQiaoMiXianType::T1));
    }
};

class SrcGuoQiaoMiXianT2 : public kit::SrcBase {
    COMPONENT(SrcGuoQiaoMiXianT2, kit::SrcBase)

public:
    bool CheckIsUnlock() const override { return kit::IsFlagOn("miXianTang2IsOpen"); }
    void OnTap() override {
        ExecHandlers(GameEvent::Tap_Src_GuoQiaoMiXian_Tang_T2, int(GuoQiaoMiXianType::T2));
    }
};

KIT_TAP_SOURCE(SrcGuoQiaoMiXianP1);

}  // namespace yunnan
