#pragma once
// Pineapple rice: a tap on the knife hollows pineapples for a few seconds
// and fills the bowl stock; a tap on the stock puts a hollowed pineapple into
// the first empty steamer, and a rice source fills the first pineapple that
// waits for rice with its kind. The steamer's lid goes on, the rice steams,
// and the done rice waits until a tap moves it onto the first empty plate,
// which a tap serves to a customer who ordered that kind. Rice left in the
// steamer burns; a double tap throws it away.

#include "stores/YunNan/stations/kinds.h"
#include "stores/YunNan/stations/steam_lid.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/chopping_board.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/slot_stock.h"
#include "gameplay/kit/step_cooker.h"

#include "engine/scene/enum_names.h"

namespace actions {
class CCNode;
}

namespace yunnan {
namespace GameEvent = gamecore::GameEvent;

class DoneBoLuoFan;
class BoLuoWaDao;

class MakeBoLuoFan : public kit::StationWithPlates<DoneBoLuoFan> {
    COMPONENT(MakeBoLuoFan, kit::StationWithPlates<DoneBoLuoFan>)

public:
    engine::Ref<BoLuoWaDao> waDao;
    engine::Ref<engine::Object> srcT1, srcT2, srcT3;
    engine::Ref<kit::ScaleHintAnim> srcWanHintAnim;
    FIELDS(waDao, srcT1, srcT2, srcT3, srcWanHintAnim)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;
    void OnNpcAllFoodReceived() override;
    void OnSourceTap() override;

private:
    bool OnTapSrcType(BoLuoFanType type);
};

// The hollowing knife: a tap sets it working; when it stops the bowl stock
// is filled and the knife pops. Its knock sounds once every `audioInterval`;
// a stop cuts the one still heard.
class BoLuoWaDao : public kit::ChoppingBoard {
    COMPONENT(BoLuoWaDao, kit::ChoppingBoard)

public:
    float cookTime = 0;
    std::string standbyAnimName, cookingAnimName;
    float animSpeedScale = 1;
    float audioInterval = 0;

    BoLuoWaDao() : ChoppingBoard(kit::ChopSound(kit::ChopSound::Cuts::EveryChop, "audio|bo_luo_wa")) {}

    // Cancels a knife at work without filling the stock.
    void ResetState() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    kit::CutPlan Plan() const override;
    void ShowStandby() override;
    void OnCut() override;

private:
    void PlayRefillAnim();

    std::unique_ptr<actions::CCNode> actionNode;
};

// The hollowed pineapples waiting beside the steamers, as many as the knife's
// grade holds; the rest of the stock always stands at its front.
class SrcBoLuoWan : public kit::SlotStock {
    COMPONENT(SrcBoLuoWan, kit::SlotStock)

public:
    engine::Ref<kit::JiQiScaleAnim> addAnim;
    engine::Ref<kit::TapItem> guideItem;
    FIELDS(addAnim, guideItem)

    bool CheckIsUnlock() const override { return kit::IsDishOpen(int(gamecore::FoodType::BoLuoFan)); }
    void OnTap() override;
    // The knife's batch: every free place of the stock fills; false when it was full.
    bool OnRequestFill();
    int GetCanUseCount() const { return int(canUseCount()); }
    // The first `count` pineapples show, the others not.
    void SortOpenItemsList(int count);

protected:
    void OnCreate() override;
    void OnStart() override;
    std::string OfferEvent() const override { return std::string(GameEvent::Tap_Src_Bo_Luo_Wan); }
};

NAMED_ENUM(MakeBoLuoFanStep, int, Wait_Wan = 0, Wait_Fan = 1, Cooking = 2, Done = 3, Hu = 4)

// One steamer: a pineapple goes in, waits for its rice, then steams under
// its lid.
class MakeBoLuoFanItem : public kit::StepCooker {
    COMPONENT(MakeBoLuoFanItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> boLuoWan;
    engine::Ref<BoLuoFanTypesRoot> boLuoFan;
    engine::Ref<BoLuoFanGaiZi> gaiZi;
    engine::Ref<kit::JiQiScaleAnim> rootScaleAnim;
    FIELDS(boLuoWan, boLuoFan, gaiZi, rootScaleAnim)

    MakeBoLuoFanStep curStep() const;
    BoLuoFanType curType() const { return BoLuoFanType(kind); }
    bool isWaitWan() const { return curState == kit::CommonMakeState::Reset; }
    bool TryAddWan() { return isWaitWan() && CheckFill(); }
    bool TryAddFan(BoLuoFanType type);
    void RestoreMake() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnTaken(std::string_view ingredient) override;
    void OnRevived() override;
};

class DoneBoLuoFan : public kit::HeldPlate, public BoLuoFanInterFace {
    COMPONENT(DoneBoLuoFan, kit::HeldPlate)

public:
    engine::Ref<BoLuoFanTypesRoot> boLuoFan;
    engine::Ref<engine::Object> wan, smokeDone;
    FIELDS(boLuoFan, wan, smokeDone)

    std::string GetSendFoodNotifyID() const override {
        return std::string(GameEvent::Request_Send_Bo_Luo_Fan);
    }
    BoLuoFanConfig GetConfig() const override { return {boLuoFan ? boLuoFan->type : BoLuoFanType::None}; }
    bool HasFood() const override { return GetConfig().type != BoLuoFanType::None; }
    void Reset() override;

    bool AddBoLuoFan(BoLuoFanType type);
};

class NeedBoLuoFan : public kit::PricedOptionsNeed<DoneBoLuoFan> {
    COMPONENT(NeedBoLuoFan, kit::PricedOptionsNeed<DoneBoLuoFan>)

public:
    engine::Ref<BoLuoFanTypesRoot> boLuoFan;
    FIELDS(boLuoFan)

    kit::OrderPlan Describe() const override;

protected:
    void ShowOptions() override;
};

class SrcBoLuoFanT1 : public kit::SrcBase {
    COMPONENT(SrcBoLuoFanT1, kit::SrcBase)

public:
    bool CheckIsUnlock() const override { return kit::IsDishOpen(int(gamecore::FoodType::BoLuoFan)); }
    void OnTap() override { ExecHandlers(GameEvent::Tap_Src_Bo_Luo_Fan_T1, int(BoLuoFanType::T1)); }
};

class SrcBoLuoFanT2 : public kit::SrcBase {
    COMPONENT(SrcBoLuoFanT2, kit::SrcBase)

public:
    bool CheckIsUnlock() const override { return kit::IsFlagOn("boLuoFan2IsOpen"); }
    void OnTap() override { ExecHandlers(GameEvent::Tap_Src_Bo_Luo_Fan_T2, int(BoLuoFanType::T2)); }
};

class SrcBoLuoFanT3 : public kit::SrcBase {
    COMPONENT(SrcBoLuoFanT3, kit::SrcBase)

public:
    bool CheckIsUnlock() const override { return kit::IsFlagOn("boLuoFan3IsOpen"); }
    void OnTap() override { ExecHandlers(GameEvent::Tap_Src_Bo_Luo_Fan_T3, int(BoLuoFanType::T3)); }
};

}  // namespace yunnan
