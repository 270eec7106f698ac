#pragma once
// Dim sum. A tap on one of the four kinds starts the first free steamer
// basket on it; a tap on a done basket moves it onto the one serving tray,
// where the baskets line up side by side, and a tap serves the tray to a
// customer who ordered exactly those kinds, in any order. Baskets never
// burn. The steamer grows by two baskets a grade.

#include "stores/ChangFen/stations/chang_fen_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

namespace changfen {

class DoneZaoCha;

class MakeZaoCha : public kit::Station {
    COMPONENT(MakeZaoCha, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;  // the baskets' slots
    engine::Ref<framework::ExternalPrefab> doneItemRoot;     // the tray's holder
    // The sources, which the lessons point at, and the covers that the grades lift.
    engine::Ref<engine::Object> src1, src2, src3, src4, lock12, lock3, lock4;
    FIELDS(makeItemsRoot, doneItemRoot, src1, src2, src3, src4, lock12, lock3, lock4)

    kit::StationPlan Describe() const override;
    // The tray, when one stands ready.
    DoneZaoCha* Tray() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnKindTap(int kind) override { OnNotifyTapSrc(ZaoChaType(kind)); }
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }

private:
    void OnNotifyTapSrc(ZaoChaType type);
    bool OnRequestOutZaoCha(ZaoChaType type);
    kit::PlateHolders trays_;  // the one holder, as the kit lists plates
};

// One basket: its kind's dim sum under the lid, steaming, then waiting.
class MakeZaoChaItem : public kit::PosedCooker {
    COMPONENT(MakeZaoChaItem, kit::PosedCooker)

public:
    engine::Ref<engine::Object> zaoCha1, zaoCha2, zaoCha3, zaoCha4;
    FIELDS(zaoCha1, zaoCha2, zaoCha3, zaoCha4)

    kit::Recipe Describe() const override;
    ZaoChaType curType() const { return ZaoChaType(kind); }
    void RestoreMake() override;

protected:
    kit::CookPoses NamePoses() const override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnTapDone() override;

private:
    void ShowKind();
};

// One place on the tray or in the bubble, showing one kind.
class ZaoChaTypesRoot : public engine::Component {
    COMPONENT(ZaoChaTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> type1, type2, type3, type4;
    ZaoChaType type = ZaoChaType::None;
    FIELDS(type1, type2, type3, type4)

    // Shows the kind's picture; a place of no kind hides.
    void SetType(ZaoChaType aType);
};

class DoneZaoCha : public kit::HeldPlate, public ZaoChaInterFace {
    COMPONENT(DoneZaoCha, kit::HeldPlate)

public:
    std::vector<engine::Ref<ZaoChaTypesRoot>> posList;
    engine::Ref<engine::Object> posRoot;  // lines the filled places up
    FIELDS(posList, posRoot)

    std::string GetSendFoodNotifyID() const override;
    ZaoChaConfig GetConfig() const override;
    bool HasFood() const override { return kit::Shown(posRoot); }
    void Reset() override;
    // A basket into the first free place; false when the tray is full.
    bool AddZaoCha(ZaoChaType type);
};

class NeedZaoCha : public kit::OptionsNeed<DoneZaoCha> {
    COMPONENT(NeedZaoCha, kit::OptionsNeed<DoneZaoCha>)

public:
    std::vector<engine::Ref<ZaoChaTypesRoot>> posList;
    float spacing = 49;  // how far one of two baskets stands from the middle
    FIELDS(posList, spacing)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

// A kind's source: kinds 1 and 2 come with the dish, 3 and 4 with their flags.
#define CHANGFEN_DIM_SUM_SOURCE(Class, kind, dish, flag)                                                     \
    KIT_KIND_SOURCE(Class, gamecore::GameEvent::Tap_Src_Zao_Cha, ZaoChaType::kind, gamecore::FoodType::dish, \
                    flag)
CHANGFEN_DIM_SUM_SOURCE(SrcZaoCha1, Type1, ZaoCha, "");
CHANGFEN_DIM_SUM_SOURCE(SrcZaoCha2, Type2, ZaoCha, "");
CHANGFEN_DIM_SUM_SOURCE(SrcZaoCha3, Type3, None, "zaoCha3IsOpen");
CHANGFEN_DIM_SUM_SOURCE(SrcZaoCha4, Type4, None, "zaoCha4IsOpen");
#undef CHANGFEN_DIM_SUM_SOURCE

}  // namespace changfen
