#pragma once
// Bread with a fried egg and bacon: a tap on the bread lays a slice on the
// first empty plate; the griddle's cookers fry raw egg or raw bacon, one
// piece each, and a tap on a done cooker moves the piece into its tray, from
// where a tap puts it on the first bread still without it. A plate with bread
// is served by a tap to a customer who ordered the same toppings; food left
// on the griddle burns.

#include "stores/DanGao/stations/dan_gao_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/topped_plate.h"
#include "gameplay/kit/tray_stock.h"

namespace dangao {

class DoneMianBao;

class MakeMianBao : public kit::StationWithPlates<DoneMianBao> {
    COMPONENT(MakeMianBao, kit::StationWithPlates<DoneMianBao>)

public:
    engine::Ref<engine::Object> srcMianBao, srcJiDanSheng, srcPeiGenSheng;
    FIELDS(srcMianBao, srcJiDanSheng, srcPeiGenSheng)

    kit::StationPlan Describe() const override;
    // The first idle cooker starts frying an egg (or bacon); false when none is idle.
    bool StartFrying(bool egg);

protected:
    void OnStart() override;
};

// One griddle cooker: it fries an egg or a piece of bacon, posed by the
// piece and its step; the meat is sausage or a chop at the higher grades.
class MakeMianBaoItem : public kit::PosedCooker {
    COMPONENT(MakeMianBaoItem, kit::PosedCooker)

public:
    bool isKaoJianDan = true;

    kit::Recipe Describe() const override;
    bool StartMakeJianDan() { return StartKind(true); }
    bool StartMakePeiGen() { return StartKind(false); }

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override;
    void OnKaoHu() override;

private:
    bool StartKind(bool egg);
    // The piece's own poses, "<piece>_<step>"; the meat is sausage or a chop at the higher grades.
    std::string Piece() const;
};

class DoneMianBao : public kit::ToppedPlate, public MianBaoInterFace {
    COMPONENT(DoneMianBao, kit::ToppedPlate)

public:
    engine::Ref<engine::Object> mianBao, jianDan, peiGen;
    FIELDS(mianBao, jianDan, peiGen)

    std::string GetSendFoodNotifyID() const override;
    MianBaoConfig GetConfig() const override { return {Holds(jianDan), Holds(peiGen)}; }

    bool AddMianBao() { return PutBase(); }
    bool AddJianDan();
    bool AddPeiGen();

protected:
    const engine::Ref<engine::Object>& Base() const override { return mianBao; }
    std::vector<engine::Ref<engine::Object>> Toppings() const override { return {jianDan, peiGen}; }

private:
    void Added(std::string_view hook);
};

class NeedMianBao : public kit::PricedMarkedNeed<DoneMianBao> {
    COMPONENT(NeedMianBao, kit::PricedMarkedNeed<DoneMianBao>)

public:
    engine::Ref<engine::Object> jianDan, peiGen;
    FIELDS(jianDan, peiGen)

    kit::OrderPlan Describe() const override;

protected:
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcMianBao);
KIT_TAP_SOURCE(SrcMianBaoDanSheng);
KIT_TAP_SOURCE(SrcMianBaoPeiGenSheng);

// The fried eggs waiting for bread; each lands in its slot with the egg's look of its grade.
class SrcMianBaoDan : public kit::TrayStock {
    COMPONENT(SrcMianBaoDan, kit::TrayStock)

public:
    std::string houQiAnimName;

    bool CheckIsUnlock() const override { return kit::IsFlagOn("jianDanIsOpen"); }
    kit::TrayPlan Describe() const override;

protected:
    void OnStart() override;
    void OnFilled(engine::Object& slot) override;
};

class SrcMianBaoPeiGen : public kit::TrayStock {
    COMPONENT(SrcMianBaoPeiGen, kit::TrayStock)

public:
    bool CheckIsUnlock() const override { return kit::IsFlagOn("peiGenIsOpen"); }
    kit::TrayPlan Describe() const override;
};

}  // namespace dangao
