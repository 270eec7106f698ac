#pragma once
// Mutton soup. A bowl needs meat from the chopping board and soup from a
// pot, in either order: one cut feeds every bowl that waits for meat, and a
// pot's soup goes first to a bowl that holds meat. With both it is the
// finished soup, which takes its two toppings and is served by a tap. Soup
// left in a pot burns; the board never does.

#include "stores/ShanDong/stations/shan_dong_config.h"

#include "gameplay/kit/chopping_board.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"

namespace shandong {

class DoneYangTang;
class YangTangCaiBan;

class MakeYangTang : public kit::StationWithPlates<DoneYangTang> {
    COMPONENT(MakeYangTang, kit::StationWithPlates<DoneYangTang>)

public:
    engine::Ref<YangTangCaiBan> caiBan;
    // The sources, which the lessons point at.
    engine::Ref<engine::Object> srcGu, srcP1, srcP2;
    FIELDS(caiBan, srcGu, srcP1, srcP2)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;
    void OnNpcAllFoodReceived() override;
};

// One soup pot, posed "cooking", "done" and "hu".
class MakeYangTangItem : public kit::PosedCooker {
    COMPONENT(MakeYangTangItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

// The chopping board: a tap cuts meat for every bowl that waits for it. It
// plays "lv<bowls>_cooking_<meat>" while it cuts, by the grades of the bowls
// and the meat, with a knife sound each cut; a stop cuts every chop still heard.
class YangTangCaiBan : public kit::ChoppingBoard {
    COMPONENT(YangTangCaiBan, kit::ChoppingBoard)

protected:
    kit::CutPlan Plan() const override;
    void ShowStandby() override;
    void OnCut() override;
};

class DoneYangTang : public kit::PartsPlate, public YangTangInterFace {
    COMPONENT(DoneYangTang, kit::PartsPlate)

public:
    engine::Ref<engine::Object> tang, rou, tangAndRou, p1, p2, smokeDone;
    FIELDS(tang, rou, tangAndRou, p1, p2, smokeDone)

    std::string GetSendFoodNotifyID() const override;
    YangTangConfig GetConfig() const override { return {Holds("p1"), Holds("p2")}; }
    bool IsHaveRouNoTang() const { return Holds("rou") && !Holds("tang"); }
    bool IsWhole() const override { return Holds("rou") && Holds("tang"); }
    void Reset() override;

protected:
    kit::PartsPlan Plan() const override;
    bool Allows(std::string_view part) const override;
    void OnAdded(std::string_view part, int count) override;
};

class NeedYangTang : public kit::MarkedOptionsNeed<DoneYangTang> {
    COMPONENT(NeedYangTang, kit::MarkedOptionsNeed<DoneYangTang>)

public:
    engine::Ref<engine::Object> p1, p2;
    FIELDS(p1, p2)

    std::string GetSendFoodNotifyID() const override;

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

// The soup's sources: the bones start the first free pot, the toppings go
// onto the first finished soup without them. Each shows while the level
// opens its dish or flag.
KIT_TAP_SOURCE(SrcYangTang);
KIT_TAP_SOURCE(SrcYangTangP1);
KIT_TAP_SOURCE(SrcYangTangP2);

}  // namespace shandong
