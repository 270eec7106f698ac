#pragma once
// Spicy hotpot: one row of pots shared by the four ingredients and the
// noodles. Each source tap puts one portion into the first free pot; a pot
// cooks for its time and keeps its portion, never burning, until a tap pours
// it into the one hotpot bowl (up to three portions of any kinds) or the one
// noodle bowl. A tap on a bowl serves it to the customer whose order it
// matches, a double tap throws it away, and a fresh bowl takes its place.

#include "stores/MaLaTang/stations/ma_la_tang_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

#include <array>

namespace malatang {

class DoneMaLaTang;
class DoneMaLaTangMian;

class MakeMaLaTang : public kit::Station {
    COMPONENT(MakeMaLaTang, kit::Station)

public:
    // The pot places, in the order free pots are sought; the grades open the last ones first.
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;
    engine::Ref<framework::ExternalPrefab> doneMianRoot, doneItemRoot;
    engine::Ref<engine::Object> srcMian, src1, src2, src3, src4;
    engine::Ref<engine::Object> lockLv2, lockLv3;
    FIELDS(makeItemsRoot, doneMianRoot, doneItemRoot, srcMian, src1, src2, src3, src4, lockLv2, lockLv3)

    kit::StationPlan Describe() const override;
    DoneMaLaTang* Bowl() const;
    DoneMaLaTangMian* NoodleBowl() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnKindTap(int kind) override;
    void OnNpcAllFoodReceived() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }
    const std::vector<engine::Ref<engine::Object>>* Locks() const override { return nullptr; }

private:
    // A done pot's portion into its bowl; false when the bowl has no room for it.
    bool Pour(MaLaTangType type);
    kit::PlateHolders Bowls() const { return {doneMianRoot, doneItemRoot}; }
};

// One pot. Its kind is the portion it cooks.
class MakeMaLaTangItem : public kit::Cooker {
    COMPONENT(MakeMaLaTangItem, kit::Cooker)

public:
    engine::Ref<engine::Object> smokeStandby;
    engine::Ref<engine::Object> foodAnim, mianAnim, foodFrontAnim;
    FIELDS(smokeStandby, foodAnim, mianAnim, foodFrontAnim)

    float speedScale = 1;
    MaLaTangType curType = MaLaTangType::None;
    engine::Ref<engine::Object> curSkeletonAnim;
    std::string putAnimName, cookingAnimName, doneAnimName;

    kit::Recipe Describe() const override;
    // Starts cooking a portion of `type` when idle; false when busy.
    bool StartMake(MaLaTangType type);
    bool IsInMakeMian() const { return curType == MaLaTangType::Mian; }
    void RestoreMake() override;

protected:
    void OnStart() override;
    engine::Routine Making() override { return Cook(false); }
    engine::Routine DoMakeInstant() override { return Cook(true); }
    void OnTapDone() override;

private:
    engine::Routine Cook(bool instant);
    void ChooseAnims();
};

// One ingredient's place in a bowl or an order bubble, showing its kind.
class MaLaTangTypesRoot : public engine::Component {
    COMPONENT(MaLaTangTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> type1, type2, type3, type4;
    FIELDS(type1, type2, type3, type4)

    MaLaTangType type = MaLaTangType::None;
    void SetType(MaLaTangType kind);
};

// The hotpot bowl; its portions show in a row, in the order they came.
class DoneMaLaTang : public kit::HeldPlate, public MaLaTangInterFace {
    COMPONENT(DoneMaLaTang, kit::HeldPlate)

public:
    std::vector<engine::Ref<MaLaTangTypesRoot>> posList;
    engine::Ref<engine::Object> posRoot, tang, smokeDone;
    FIELDS(posList, posRoot, tang, smokeDone)

    std::string GetSendFoodNotifyID() const override;
    MaLaTangConfig GetConfig() const override;
    bool HasFood() const override { return kit::Shown(posRoot); }
    bool AddMaLaTang(MaLaTangType type);
    bool IsAddedTwoItem() const;
    void Reset() override;

protected:
    std::string_view RefillEvent() const override;
};

class DoneMaLaTangMian : public kit::HeldPlate {
    COMPONENT(DoneMaLaTangMian, kit::HeldPlate)

public:
    engine::Ref<engine::Object> mian;
    FIELDS(mian)

    std::string GetSendFoodNotifyID() const override;
    bool HasFood() const override { return kit::Shown(mian); }
    bool AddMian();
    void Reset() override;

protected:
    std::string_view RefillEvent() const override;
};

class NeedMaLaTang : public kit::OptionsNeed<DoneMaLaTang> {
    COMPONENT(NeedMaLaTang, kit::OptionsNeed<DoneMaLaTang>)

public:
    std::vector<engine::Ref<MaLaTangTypesRoot>> posList;
    engine::Ref<engine::Object> posRoot;
    FIELDS(posList, posRoot)

    // Coins a portion, by kind (rows) and the grade of the kind's item (columns).
    std::array<std::array<int, 3>, 4> priceConfig{};

    static gamecore::UpgradeItem GetUpgradeItemType(MaLaTangType kind);
    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;
    std::string Counter() const override { return "Make_Many_MaLaTang"; }

protected:
    void OnCreate() override;
    void ShowOptions() override;
};

class NeedMaLaTangMian : public kit::PricedNeed {
    COMPONENT(NeedMaLaTangMian, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

// The five sources: each puts its portion into the first free pot.
#define MALATANG_SOURCE(Name, Kind, Flag)                                              \
    KIT_KIND_SOURCE(Name, gamecore::GameEvent::Tap_Src_Ma_La_Tang, MaLaTangType::Kind, \
                    gamecore::FoodType::None, Flag)
MALATANG_SOURCE(SrcMaLaTang1, Type1, "");
MALATANG_SOURCE(SrcMaLaTang2, Type2, "");
MALATANG_SOURCE(SrcMaLaTang3, Type3, "maLaTang3IsOpen");
MALATANG_SOURCE(SrcMaLaTang4, Type4, "maLaTang4IsOpen");
MALATANG_SOURCE(SrcMaLaTangMian, Mian, "maLaTangMianIsOpen");
#undef MALATANG_SOURCE

}  // namespace malatang
