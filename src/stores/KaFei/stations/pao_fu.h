#pragma once
// Cream puffs. A tap on the dough (or the machine) bakes a batch of shells;
// a tap on the baked machine opens it, which stops the burning. Each tap on
// a filling takes two shells and, after a short squeeze, stands a filled
// puff on that filling's shelf; the fill that uses the last shells readies
// the machine for the next bake. A tap on a shelf puff sets it on the
// plate, toppings come at any time, and a tap on the plate serves it. The
// machine's lock and the sources' boards stand outside the station, so a
// level without cream puffs still shows the locked machine.

#include "stores/KaFei/stations/ka_fei_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

#include "engine/scene/enum_names.h"

#include <glm/vec3.hpp>

namespace actions {
class CCNode;
}

namespace kafei {
namespace GameEvent = gamecore::GameEvent;

NAMED_ENUM(PaoFuMachineState, int, Reset = 0, Making = 1, Wait_Open = 2, Hu = 3, Done = 4)
// One shell place: empty, or holding a baked shell.
NAMED_ENUM(PaoFuMachineItemState, int, Reset = 0, Shu = 1)

class PaoFuMachine;

class MakePaoFu : public kit::Station {
    COMPONENT(MakePaoFu, kit::Station)

public:
    engine::Ref<PaoFuMachine> machine;
    engine::Ref<engine::Object> machineLock, srcMianBoard, srcMian, srcT12Board, srcT1, srcT2, srcP1Board,
        srcP2Board, jia2Root;
    engine::Ref<kit::SrcBase> srcP1, srcP2;
    kit::PlateHolders doneRoot;
    FIELDS(machine, machineLock, srcMianBoard, srcMian, srcT12Board, srcT1, srcT2, srcP1Board, srcP2Board,
           jia2Root, srcP1, srcP2, doneRoot)

    kit::StationPlan Describe() const override;

protected:
    void OnCreate() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return machineSlot_; }
    void OnNpcAllFoodReceived() override;

private:
    std::vector<engine::Ref<engine::Object>> machineSlot_;
};

// One shell in the machine.
class PaoFuMachineItem : public engine::Component {
    COMPONENT(PaoFuMachineItem, engine::Component)

public:
    engine::Ref<engine::Object> shu;
    FIELDS(shu)

    PaoFuMachineItemState curState = PaoFuMachineItemState::Reset;

    void FillShu();
    void Reset();
};

// A filling: its nozzle dips and squeezes while a puff is filled.
class SrcPaoFuType : public kit::SrcBase {
    COMPONENT(SrcPaoFuType, kit::SrcBase)

public:
    bool isT1 = true;
    engine::Ref<engine::Object> moveRoot, jiangAnim;
    glm::vec3 targetPos{0};
    FIELDS(isT1, moveRoot, jiangAnim, targetPos)

    bool isInFill = false;

    SrcPaoFuType();
    ~SrcPaoFuType() override;

    bool CheckIsUnlock() const override {
        return isT1 ? kit::IsDishOpen(int(gamecore::FoodType::PaoFu)) : kit::IsFlagOn("paoFuT2IsOpen");
    }
    void OnTap() override;
    void StartFill(float seconds, float speed);
    std::string GetJiangAnimName() const;
    void Reset();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::unique_ptr<actions::CCNode> animNode;
    glm::vec3 oriPos{0};
};

// The machine: Done is the baked batch still closed, and burning; opened,
// its shells are there to fill and nothing burns.
class PaoFuMachine : public kit::Cooker {
    COMPONENT(PaoFuMachine, kit::Cooker)

public:
    engine::Ref<engine::Object> skeletonAnim;
    std::vector<engine::Ref<engine::Object>> srcShuT1Root, srcShuT2Root;
    engine::Ref<kit::ScaleHintAnim> srcShuT1HintAnim, srcShuT2HintAnim;
    std::vector<engine::Ref<PaoFuMachineItem>> itemsList;
    std::shared_ptr<const engine::Template> shuPaoFuPrefab;
    engine::Ref<SrcPaoFuType> srcT1, srcT2;
    FIELDS(skeletonAnim, srcShuT1Root, srcShuT2Root, srcShuT1HintAnim, srcShuT2HintAnim, itemsList,
           shuPaoFuPrefab, srcT1, srcT2)

    int canUseCountInMachie = 0;
    float animTimeScale = 1;
    std::string standbyAnimName, cookingAnimName, waitOpenAnimName, huAnimName, doneAnimName;

    kit::Recipe Describe() const override;
    PaoFuMachineState State() const;
    // Empty and ready to bake: shells, smokes, burnt food and ring gone.
    void RestoreMake() override;
    void Revive() override;
    // The visitor's meal: fills stop, the shelves empty, the machine resets.
    void RestoreFills();

protected:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnTap() override;
    void OnKaoHu() override;
    void OnRevived() override;

private:
    engine::Routine Bake(float speed, bool instant);
    void Open();
    void OnFillTap(bool isT1);
    engine::Routine FillPaoFuProcess(engine::Ref<engine::Object> slot, bool isT1);
    std::vector<PaoFuMachineItem*> InUse() const;

    bool isOpened_ = false;
};

// A filled puff on its shelf: a tap sets it on the plate, two throw it away.
class SrcShuPaoFu : public gamecore::GameEventBehaviour {
    COMPONENT(SrcShuPaoFu, gamecore::GameEventBehaviour)

public:
    engine::Ref<kit::TapItem> tapArea1, tapArea2;
    engine::Ref<engine::Object> rootT1, rootT2;
    FIELDS(tapArea1, tapArea2, rootT1, rootT2)

    bool isType1 = true;

    void InitUI(bool isT1);
    void OnTap();
    void OnDoubleTap();

protected:
    void OnStart() override;
};

class DonePaoFu : public kit::PartsPlate, public PaoFuInterFace {
    COMPONENT(DonePaoFu, kit::PartsPlate)

public:
    engine::Ref<engine::Object> paoFuT1, paoFuT2, p1, p2;
    FIELDS(paoFuT1, paoFuT2, p1, p2)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_Pao_Fu); }
    PaoFuConfig GetConfig() const override { return {Holds("paoFuT1"), Holds("p1"), Holds("p2")}; }

protected:
    kit::PartsPlan Plan() const override;
    void OnAdded(std::string_view part, int count) override;
};

class NeedPaoFu : public kit::OptionsNeed<DonePaoFu> {
    COMPONENT(NeedPaoFu, kit::OptionsNeed<DonePaoFu>)

public:
    engine::Ref<engine::Object> paoFuT1, paoFuT2, p1, p2;
    FIELDS(paoFuT1, paoFuT2, p1, p2)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_Pao_Fu); }
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

}  // namespace kafei
