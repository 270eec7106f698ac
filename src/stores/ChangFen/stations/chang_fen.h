#pragma once
// Steamed rice rolls. A tap on the batter spreads it in the first empty
// steamer drawer, where it waits for the filling and burns if none comes; a
// tap on the filling closes the drawer's lid over the first drawer waiting
// for it, and the roll steams. A tap on the done drawer slides the roll out
// onto the first free plate, which it reaches as the drawer's slide ends;
// toppings P1 and P2 go on there, and a tap serves the plate to a customer
// who ordered the same toppings.

#include "stores/ChangFen/stations/chang_fen_config.h"

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

namespace changfen {

class DoneChangFen;

class MakeChangFen : public kit::StationWithPlates<DoneChangFen> {
    COMPONENT(MakeChangFen, kit::StationWithPlates<DoneChangFen>)

public:
    // The sources, which the lessons point at.
    engine::Ref<engine::Object> srcMian, srcXianLiao, srcP1, srcP2;
    FIELDS(srcMian, srcXianLiao, srcP1, srcP2)

    kit::StationPlan Describe() const override;
    // Batter into the first empty drawer; the level hears of it.
    void OnSourceTap() override;

protected:
    void OnStart() override;
};

// A drawer's step, as the lessons and tests name it.
enum class MakeChangFenStep { Wait_Mian, Wait_Xian_Liao, Cooking, Done, Hu, Outing };

// One steamer drawer: batter, filling, the lid and the steam, then the roll.
class MakeChangFenItem : public kit::StepCooker {
    COMPONENT(MakeChangFenItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> skeletonAnim, gaiZi;  // the drawer's food by pose, and its lid
    FIELDS(skeletonAnim, gaiZi)

    MakeChangFenStep curStep() const;
    MakeChangFenStep preKaoHuStep() const;
    float animTimeScale() const;
    void RestoreMake() override;

protected:
    kit::StepPlan Plan() const override;
    // The spread batter trembles once it lies in the drawer.
    void OnStep(int step) override;
    // The roll slides out onto the plate that took it, and the drawer empties as it lands.
    void OnTapDone() override;

private:
    engine::Routine Outing();
    bool outing_ = false;
};

class DoneChangFen : public kit::HeldPlate, public ChangFenInterFace {
    COMPONENT(DoneChangFen, kit::HeldPlate)

public:
    engine::Ref<engine::Object> changFen, p1, p2, smokeDone;
    FIELDS(changFen, p1, p2, smokeDone)

    // The plate may take a roll: it holds none and none is on its way.
    bool isCanFill = true;

    std::string GetSendFoodNotifyID() const override;
    ChangFenConfig GetConfig() const override { return {kit::Shown(p1), kit::Shown(p2)}; }
    bool HasFood() const override { return kit::Shown(changFen); }
    // Empty again, and a roll still on its way never lands.
    void Reset() override;

    // Reserves the plate for the drawer's roll, which lands as the drawer's slide ends.
    bool AddChangFen(MakeChangFen& station, const MakeChangFenItem& drawer);
    bool AddP1() { return PutTopping(p1); }
    bool AddP2() { return PutTopping(p2); }

protected:
    void OnStart() override;

private:
    engine::Routine Fill(engine::Ref<MakeChangFen> station, float seconds);
};

class NeedChangFen : public kit::MarkedOptionsNeed<DoneChangFen> {
    COMPONENT(NeedChangFen, kit::MarkedOptionsNeed<DoneChangFen>)

public:
    engine::Ref<engine::Object> p1, p2;
    FIELDS(p1, p2)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_ChangFen"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcChangFenMian);
KIT_TAP_SOURCE(SrcChangFenXianLiao);
KIT_TAP_SOURCE(SrcChangFenP1);
KIT_TAP_SOURCE(SrcChangFenP2);

}  // namespace changfen
