#pragma once
// Tofu pudding: a tap on the idle machine cooks a batch, and a tap on the
// finished batch pours a portion onto each of as many empty plates as the
// machine's grade allows; the rest is lost. The topping goes on the first
// plate with pudding, and in levels that open it a flatbread oven bakes a
// stack whose every tap puts one flatbread on the plate that suits it best.
// Pudding left in the machine burns; flatbread never does.

#include "stores/SiChuan/stations/si_chuan_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"

namespace sichuan {
namespace GameEvent = gamecore::GameEvent;

class DoneDouHua;
class DouHuaMachine;
class GuoKuiMachine;

class MakeDouHua : public kit::StationWithPlates<DoneDouHua> {
    COMPONENT(MakeDouHua, kit::StationWithPlates<DoneDouHua>)

public:
    engine::Ref<DouHuaMachine> douHuaMachine;
    engine::Ref<GuoKuiMachine> guoKuiMachine;
    engine::Ref<engine::Object> srcP1;
    FIELDS(douHuaMachine, guoKuiMachine, srcP1)

    kit::StationPlan Describe() const override;
    // The batch onto empty plates, up to the machine's portions; true when one took it.
    bool OnRequestOutDouHua();
    // One flatbread onto the plate that suits it best; true when one took it.
    bool OnRequestOutGuoKui();

protected:
    void OnStart() override;
    void OnNpcAllFoodReceived() override;
    void OnGameEnd() override;

private:
    bool OpenOven() const;
};

// The pudding machine: started by its own tap, emptied by a tap that pours.
class DouHuaMachine : public kit::PosedCooker {
    COMPONENT(DouHuaMachine, kit::PosedCooker)

public:
    engine::Ref<engine::Object> smokeStandby;  // steam over the idle machine
    FIELDS(smokeStandby)

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override { return GameEvent::Request_Out_Dou_Hua; }
    void OnTap() override;
};

// The flatbread oven: a bake gives two pieces a grade, and each tap that a
// plate takes uses two. Quick taps count one by one.
class GuoKuiMachine : public kit::PosedCooker {
    COMPONENT(GuoKuiMachine, kit::PosedCooker)

public:
    std::vector<engine::Ref<engine::Object>> shuList;  // the baked pieces, in order
    engine::Ref<engine::Object> shuListRoot;
    engine::Ref<engine::Object> smokeStandby;  // from the start of a bake until the oven is empty
    FIELDS(shuList, shuListRoot, smokeStandby)

    int curCanUseCount = 0;

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override { return GameEvent::Request_Out_Guo_Kui; }
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnTap() override;
    void OnTapDone() override;

private:
    void Baked();
    void ShowPieces(int count);
};

class DoneDouHua : public kit::PartsPlate, public DouHuaInterFace {
    COMPONENT(DoneDouHua, kit::PartsPlate)

public:
    engine::Ref<engine::Object> douHua, p1, p2;
    FIELDS(douHua, p1, p2)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_Dou_Hua); }
    DouHuaConfig GetConfig() const override { return {Holds("p1"), Holds("p2")}; }

protected:
    kit::PartsPlan Plan() const override;
    void OnAdded(std::string_view part, int count) override;
};

class NeedDouHua : public kit::PricedMarkedNeed<DoneDouHua> {
    COMPONENT(NeedDouHua, kit::PricedMarkedNeed<DoneDouHua>)

public:
    engine::Ref<engine::Object> p1, p2;
    FIELDS(p1, p2)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcDouHuaP1);

}  // namespace sichuan
