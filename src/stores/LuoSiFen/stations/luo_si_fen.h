#pragma once
// Snail noodles, from two pots a pair. A tap on the snails starts the first
// empty broth pot frying them; a tap on the stock makes the first pot whose
// snails are fried stew its broth. A tap on the noodles starts the first idle
// noodle pot. Done broth pours into a bowl that has noodles and no broth
// before an empty one, and done noodles likewise into a bowl with broth, so
// a bowl takes its two bases in either order. P1 and P2 go on a whole bowl;
// every bowl needs P1 before it is served, and a tap on a whole bowl without
// it makes the P1 source pulse. Fried snails waiting for stock burn, and so
// does food left in a done pot.

#include "stores/LuoSiFen/stations/luo_si_fen_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/step_cooker.h"

namespace luosifen {

class DoneLuoSiFen;

// The broth pots stand in `makeItemsRoot`, the noodle pots, pair by pair, in
// `makeFenItemsRoot`; one item's grade opens both.
class MakeLuoSiFen : public kit::StationWithPlates<DoneLuoSiFen> {
    COMPONENT(MakeLuoSiFen, kit::StationWithPlates<DoneLuoSiFen>)

public:
    std::vector<engine::Ref<engine::Object>> makeFenItemsRoot;
    // The sources, which the lessons point at; the first lesson holds the noodles back.
    engine::Ref<engine::Object> srcLuoSi, srcTang, srcP1, srcP2;
    engine::Ref<kit::SrcBase> srcFen;
    FIELDS(makeFenItemsRoot, srcLuoSi, srcTang, srcP1, srcP2, srcFen)

    kit::StationPlan Describe() const override;
    std::vector<kit::Cooker*> NoodlePots() const;
    // A done pot's broth ("tang") or noodles ("fen") into the bowl that holds
    // most already; false when no bowl takes it.
    bool PourIn(std::string_view base);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnNpcAllFoodReceived() override;
    void OnGameEnd() override;
};

// A broth pot: the snails sizzle, fry, wait for stock and stew it into broth.
class MakeLuoSiTangItem : public kit::StepCooker {
    COMPONENT(MakeLuoSiTangItem, kit::StepCooker)

public:
    engine::Ref<engine::Object> chaoAnim, tangAnim;  // the frying pan, the broth
    FIELDS(chaoAnim, tangAnim)

    // The pot's step as the lessons and tests name it.
    enum class MakeLuoSiTangStep {
        Wait_Luo_Si = 0,
        Chao_Luo_Si = 1,
        Wait_Gao_Tang = 2,
        Ao_Tang = 3,
        Done = 4,
        Hu = 5
    };
    MakeLuoSiTangStep curStep() const;

    // Snails into an empty pot, stock onto fried snails: what the two sources' taps ask.
    bool TryAddLuoSi() { return curStep() == MakeLuoSiTangStep::Wait_Luo_Si && CheckFill(); }
    bool TryAddGaoTang() { return TryAdd("gaoTang"); }

    void Revive() override;

protected:
    kit::StepPlan Plan() const override;
    void OnStep(int step) override;
};

class MakeLuoSiFenItem : public kit::PosedCooker {
    COMPONENT(MakeLuoSiFenItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;
    // Starts cooking at once, idle or not, as a lesson may ask.
    void StartMake() {
        isCanFill = true;
        CheckFill();
    }

protected:
    kit::CookPoses NamePoses() const override {
        return {.cooking = "cooking", .done = "done", .burnt = "hu"};
    }
    // The noodles catch with a shudder before they smoulder.
    void OnKaoHu() override;
};

class DoneLuoSiFen : public kit::PartsPlate, public LuoSiFenInterFace {
    COMPONENT(DoneLuoSiFen, kit::PartsPlate)

public:
    // Broth or noodles alone; both together, shown over the first; the toppings; the steam.
    engine::Ref<engine::Object> tang, fen, tangAndFen, p1, p2, smokeDone;
    FIELDS(tang, fen, tangAndFen, p1, p2, smokeDone)

    std::string GetSendFoodNotifyID() const override;
    LuoSiFenConfig GetConfig() const override { return {Holds("p1"), Holds("p2")}; }
    bool IsHaveFenNoTang() const { return Holds("fen") && !Holds("tang"); }
    bool IsHaveTangNoFen() const { return Holds("tang") && !Holds("fen"); }
    bool IsWholeBowl() const { return Holds("tang") && Holds("fen"); }
    // A whole bowl without P1 is not served: the P1 source pulses instead.
    void OnTap() override;
    void Reset() override;

protected:
    kit::PartsPlan Plan() const override;
    bool Allows(std::string_view part) const override;
    void OnAdded(std::string_view part, int count) override;
};

class NeedLuoSiFen : public kit::MarkedOptionsNeed<DoneLuoSiFen> {
    COMPONENT(NeedLuoSiFen, kit::MarkedOptionsNeed<DoneLuoSiFen>)

public:
    engine::Ref<engine::Object> p1, p2;
    FIELDS(p1, p2)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_LuoSiFen"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

}  // namespace luosifen
