#pragma once
// Bean-paste rolls: a tap on the roll source starts a sheet on the first free
// cooker; a tap on a done sheet moves it onto the first empty plate; a tap on
// the paste spreads it on the first bare sheet, which then rolls and is cut
// by itself. Toppings go on finished rolls in any order, each once; a tap
// serves a roll to a customer who ordered the same toppings. Only a finished
// roll can be thrown away; a sheet left on the cooker burns.

#include "stores/LvDouGao/stations/items.h"
#include "stores/LvDouGao/stations/lv_dou_gao_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"

namespace lvdougao {
namespace GameEvent = gamecore::GameEvent;

class DoneLvDaGun;

class MakeLvDaGun : public kit::StationWithPlates<DoneLvDaGun> {
    COMPONENT(MakeLvDaGun, kit::StationWithPlates<DoneLvDaGun>)

public:
    engine::Ref<engine::Object> srcLvDaGun, srcDouSha, srcP1, srcP2;
    FIELDS(srcLvDaGun, srcDouSha, srcP1, srcP2)

    kit::StationPlan Describe() const override;
    // A done sheet onto the first plate that takes it; false when none did.
    bool OnRequestOutLvDaGun();
    // The paste and the two toppings: each onto the first plate that takes
    // it; false when none did.
    bool OnTapSrcDouSha();
    bool OnTapSrcP1();
    bool OnTapSrcP2();

protected:
    void OnStart() override;
};

class MakeLvDaGunItem : public kit::PosedCooker {
    COMPONENT(MakeLvDaGunItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override {
        return {.cooking = "cooking", .done = "done", .burnt = "hu"};
    }
    std::string_view OutEvent() const override { return GameEvent::Request_Out_LvDaGun; }
};

class DoneLvDaGun : public kit::HeldPlate, public LvDaGunInterface {
    COMPONENT(DoneLvDaGun, kit::HeldPlate)

public:
    engine::Ref<engine::Object> skeletonAnim;  // the sheet, from its landing until it is rolled
    engine::Ref<engine::Object> lvDaGun, p1, p2, p2_2, doneSmoke;
    FIELDS(skeletonAnim, lvDaGun, p1, p2, p2_2, doneSmoke)

    std::string juanName;         // the rolling clip of the paste's grade
    std::string qieName = "qie";  // the slicing clip that follows the roll
    float animScale = 1;          // how fast the sheet rolls, by the cooker's grade
    bool isAddedDouSha = false;

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_LvDaGun); }
    LvDaGunConfig GetConfig() const override { return {kit::Shown(p1), kit::Shown(p2)}; }
    bool HasFood() const override { return kit::Shown(skeletonAnim) || kit::Shown(lvDaGun); }
    bool IsWhole() const override { return kit::Shown(lvDaGun); }
    bool CanThrow() const override { return kit::Shown(lvDaGun); }

    bool AddLvDaGun();
    bool IsCanAddDouSha() const { return kit::Shown(skeletonAnim) && !isAddedDouSha; }
    bool AddDouSha(MakeLvDaGun& make);
    bool AddP1() { return kit::Shown(lvDaGun) && PutTopping(p1); }
    bool AddP2();
    // Empties the plate. Only the rolling stops: the auto-serve prop keeps
    // tapping the plate for its next roll.
    void Reset() override;

protected:
    void OnCreate() override;

private:
    engine::Routine AutoJuanProcess(engine::Ref<MakeLvDaGun> make);
    engine::RoutineHandle rolling_;
};

class NeedLvDaGun : public kit::PricedMarkedNeed<DoneLvDaGun> {
    COMPONENT(NeedLvDaGun, kit::PricedMarkedNeed<DoneLvDaGun>)

public:
    engine::Ref<engine::Object> p1, p2, p2_2;
    FIELDS(p1, p2, p2_2)

    kit::OrderPlan Describe() const override {
        return {.sendEvent = std::string(GameEvent::Request_Send_LvDaGun), .price = kRollPrice};
    }

protected:
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcLvDaGun);
KIT_TAP_SOURCE(SrcLvDaGunDouSha);
KIT_TAP_SOURCE(SrcLvDaGunP1);
KIT_TAP_SOURCE(SrcLvDaGunP2);

}  // namespace lvdougao
