#pragma once
// Cake rolls: a tap bakes a batch of sponges in the machine, and a tap on
// the baked batch lays a sponge on each empty rolling board, up to the
// batch's size. On its board a sponge takes cream and rolls, then waits for a
// serving plate; set on it, the roll may take one topping and is served by a
// tap. A baked batch left in the machine burns, and so does a creamed roll
// left waiting for its plate.

#include "stores/YouLeYuan/stations/you_le_yuan_config.h"

#include "gameplay/kit/effects.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/step_cooker.h"

#include "engine/scene/enum_names.h"

namespace youleyuan {

class DanGaoS4Machine;
class DoneDanGaoS4;

class MakeDanGaoS4 : public kit::Station {
    COMPONENT(MakeDanGaoS4, kit::Station)

public:
    engine::Ref<DanGaoS4Machine> machine;
    kit::PlateHolders doneItemsRoot;
    engine::Ref<engine::Object> srcNaiYou, srcPan, srcP1, srcP2;  // the tutorials point at them
    FIELDS(machine, doneItemsRoot, srcNaiYou, srcPan, srcP1, srcP2)

    kit::StationPlan Describe() const override;
    // The boards waiting in the shown holders, in holder order.
    std::vector<DoneDanGaoS4*> Plates() const { return kit::WaitingPlates<DoneDanGaoS4>(doneItemsRoot); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnGameEnd() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return machineSlot_; }

private:
    bool LayCakes();

    std::vector<engine::Ref<engine::Object>> machineSlot_;
};

// The machine bakes as many sponges as its grade says, in one go.
class DanGaoS4Machine : public kit::StepCooker {
    COMPONENT(DanGaoS4Machine, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim;
    FIELDS(skeletonAnim)

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
    void OnTap() override;
};

NAMED_ENUM(DoneDanGaoS4Step, int, None = 0, Wait_Dan_Gao = 1, Wait_Nai_You = 2, Rolling = 3, Wait_Pan = 4,
           Switching = 5, Done = 6, Hu = 7)

// A rolling board: sponge, cream, rolling, the serving plate, a topping.
class DoneDanGaoS4 : public kit::HeldPlate, public DanGaoS4Interface {
    COMPONENT(DoneDanGaoS4, kit::HeldPlate)

public:
    engine::Ref<engine::Object> rollAnim;  // the board with its sponge, posed by step
    engine::Ref<engine::Object> danGaoRoot, pan, naiYou, p1, p2, smokeDone, kaoHu;
    engine::Ref<kit::FoodAddAnim> danGaoAddAnim;
    engine::Ref<kit::DaoJiShi> daoJiShi;
    FIELDS(rollAnim, danGaoRoot, pan, naiYou, p1, p2, smokeDone, kaoHu, danGaoAddAnim, daoJiShi)

    DoneDanGaoS4Step curStep = DoneDanGaoS4Step::None;

    std::string GetSendFoodNotifyID() const override;
    DanGaoS4Config GetConfig() const override { return curConfig_; }
    void Reset() override;

    bool AddDanGao();
    bool AddNaiYou();
    bool AddPan();
    bool AddP1() { return AddTopping(p1, curConfig_.haveP1); }
    bool AddP2() { return AddTopping(p2, curConfig_.haveP2); }
    // The end of the level: the board stays as it is, and falls silent.
    void Freeze();

    bool HasFood() const override { return curStep != DoneDanGaoS4Step::Wait_Dan_Gao; }
    bool IsWhole() const override { return curStep == DoneDanGaoS4Step::Done; }
    bool CanThrow() const override { return IsWhole() || curStep == DoneDanGaoS4Step::Hu; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Rolling();
    engine::Routine Switching();
    bool AddTopping(const engine::Ref<engine::Object>& topping, bool& flag);
    void StartRing();
    void KaoHuLe();
    void Revive();
    void StopSounds();
    std::string Pose(std::string_view name) const;

    DanGaoS4Config curConfig_;
    kit::SoundId makeWorkingAudioIdx = 0, makeBurntAudioIdx = 0;
};

class NeedDanGaoS4 : public kit::PricedOptionsNeed<DoneDanGaoS4> {
    COMPONENT(NeedDanGaoS4, kit::PricedOptionsNeed<DoneDanGaoS4>)

public:
    engine::Ref<engine::Object> ori, p1, p2;
    FIELDS(ori, p1, p2)

    kit::OrderPlan Describe() const override;
    // The cream and the topping on top of the sponge.
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

#define YOULEYUAN_CAKE_SOURCE(Name)          \
    class Name : public kit::SrcBase {       \
        COMPONENT(Name, kit::SrcBase)        \
                                             \
    public:                                  \
        bool CheckIsUnlock() const override; \
        void OnTap() override;               \
    };
YOULEYUAN_CAKE_SOURCE(SrcDanGaoS4NaiYou)
YOULEYUAN_CAKE_SOURCE(SrcDanGaoS4Pan)
YOULEYUAN_CAKE_SOURCE(SrcDanGaoS4P1)
YOULEYUAN_CAKE_SOURCE(SrcDanGaoS4P2)
#undef YOULEYUAN_CAKE_SOURCE

}  // namespace youleyuan
