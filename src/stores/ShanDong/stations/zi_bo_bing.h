#pragma once
// Skewer wraps. Raw skewers of two kinds go onto the first free grill (one
// to three by grade); a tap on a grilled skewer moves it to its kind's
// stock beside the plate. The one wrap plate takes a pancake, then sauce,
// then one or two skewers from the stocks; the topping goes on at any time.
// A tap serves a wrap with at least one skewer to a customer who ordered
// those skewers, in any order, and that topping. A skewer left on the grill
// burns.

#include "stores/ShanDong/stations/shan_dong_config.h"

#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/tray_stock.h"

namespace shandong {

class DoneZiBoBing;

class MakeZiBoBing : public kit::Station {
    COMPONENT(MakeZiBoBing, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;  // the grills' places
    engine::Ref<framework::ExternalPrefab> doneItemRoot;     // the wrap plate's holder
    // The sources, which the lessons point at.
    engine::Ref<engine::Object> srcBing, srcJiang, srcP1, srcChuan1, srcChuan2, srcDoneChuan1, srcDoneChuan2;
    engine::Ref<kit::ScaleHintAnim> srcBingHintAnim, srcJiangHintAnim;
    FIELDS(makeItemsRoot, doneItemRoot, srcBing, srcJiang, srcP1, srcChuan1, srcChuan2, srcDoneChuan1,
           srcDoneChuan2, srcBingHintAnim, srcJiangHintAnim)

    kit::StationPlan Describe() const override;
    // The wrap plate waiting in its holder; null while a new one loads.
    DoneZiBoBing* Plate() const;

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }
    void OnCreate() override;
    void OnStart() override;

private:
    // A grilled skewer from a stock onto the plate; a plate not ready for it
    // makes the missing part's source pulse.
    bool AddChuan(ZiBoChuanType type);

    kit::PlateHolders holders_;
};

// One grill: the skewer of the kind it grills, posed in the set of its
// kind's grade ("chuan1_2_cooking", "_done", "_hu").
class MakeZiBoChuanItem : public kit::PosedCooker {
    COMPONENT(MakeZiBoChuanItem, kit::PosedCooker)

public:
    engine::Ref<engine::Object> smokeStart;  // the puff over a skewer that starts grilling
    FIELDS(smokeStart)

    kit::Recipe Describe() const override;
    ZiBoChuanType curType() const { return ZiBoChuanType(kind); }
    void RestoreMake() override;

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;

private:
    bool HasKnownKind();
};

// The grilled skewers of one kind waiting beside the plate; a tap offers
// one to the plate and the stock loses it only when the plate took it.
class SrcDoneZiBoChuan : public kit::TrayStock {
    COMPONENT(SrcDoneZiBoChuan, kit::TrayStock)

public:
    ZiBoChuanType chuanType = ZiBoChuanType::Type1;
    engine::Ref<kit::JiQiScaleAnim> addAnim;
    FIELDS(chuanType, addAnim)

    bool CheckIsUnlock() const override;
    kit::TrayPlan Describe() const override;

protected:
    void OnFilled(engine::Object& slot) override;
};

// The stocks of grilled skewers of the first and of the second kind.
class SrcDoneZiBoChuan1 : public SrcDoneZiBoChuan {
    COMPONENT(SrcDoneZiBoChuan1, SrcDoneZiBoChuan)

public:
    SrcDoneZiBoChuan1() { chuanType = ZiBoChuanType::Type1; }
};

class SrcDoneZiBoChuan2 : public SrcDoneZiBoChuan {
    COMPONENT(SrcDoneZiBoChuan2, SrcDoneZiBoChuan)

public:
    SrcDoneZiBoChuan2() { chuanType = ZiBoChuanType::Type2; }
};

// One skewer's place on the plate or in the bubble, showing its kind.
class ZiBoChuanTypesRoot : public engine::Component {
    COMPONENT(ZiBoChuanTypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> type1, type2;
    FIELDS(type1, type2)

    ZiBoChuanType type = ZiBoChuanType::None;
    // Shows the kind's picture; the place hides for None.
    void SetType(ZiBoChuanType kind);
};

class DoneZiBoBing : public kit::PartsPlate, public ZiBoBingInterFace {
    COMPONENT(DoneZiBoBing, kit::PartsPlate)

public:
    engine::Ref<engine::Object> bing, jiang, p1;
    std::vector<engine::Ref<ZiBoChuanTypesRoot>> posList;
    engine::Ref<engine::Object> posRoot;
    FIELDS(bing, jiang, p1, posList, posRoot)

    std::vector<ZiBoChuanType> curTypes;  // the skewers laid, in order

    std::string GetSendFoodNotifyID() const override;
    ZiBoBingConfig GetConfig() const override;
    bool AddBing() { return Add("bing"); }
    bool AddJiang() { return Add("jiang"); }
    bool AddChuan(ZiBoChuanType type);
    bool AddP1() { return Add("p1"); }
    bool isNoBing() const { return !Holds("bing"); }
    bool isNoJiang() const { return !Holds("jiang"); }
    bool IsCanSend() const { return !curTypes.empty(); }
    bool IsAddedTwoItem() const { return curTypes.size() == 2; }
    const std::vector<ZiBoChuanType>& GetCurTypes() const { return curTypes; }
    void Reset() override;

protected:
    kit::PartsPlan Plan() const override;
    bool Allows(std::string_view part) const override;
    void OnAdded(std::string_view part, int count) override;

private:
    void LayOut();
};

class NeedZiBoBing : public kit::OptionsNeed<DoneZiBoBing> {
    COMPONENT(NeedZiBoBing, kit::OptionsNeed<DoneZiBoBing>)

public:
    engine::Ref<engine::Object> p1;
    std::vector<engine::Ref<ZiBoChuanTypesRoot>> posList;
    FIELDS(p1, posList)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;
    std::string Counter() const override { return "Make_Many_ZiBo"; }
    // The item that prices a skewer of `type`; none for no kind.
    static gamecore::UpgradeItem GetUpgradeItemType(ZiBoChuanType type);

protected:
    void ShowOptions() override;
};

// The wrap's sources: the pancake, the sauce and the topping feed the plate,
// a raw skewer of either kind the first free grill. The topping and the
// second kind show when the level opens them.
KIT_TAP_SOURCE(SrcZiBoBing);
KIT_TAP_SOURCE(SrcZiBoBingJiang);
KIT_TAP_SOURCE(SrcZiBoBingP1);
KIT_TAP_SOURCE(SrcZiBoChuan1);
KIT_TAP_SOURCE(SrcZiBoChuan2);

}  // namespace shandong
