#pragma once
// Egg rolls: a tap on the batter starts the first free pan; a tap on a done
// roll rolls it up into the stock beside the pans, and once the stock holds
// three, a tap on it lays them on the plate. The topping goes on the plate
// at any time, and a plate with rolls is served by a tap. Rolls left on a
// pan burn; a full stock leaves them there.

#include "stores/SiChuan/stations/items.h"
#include "stores/SiChuan/stations/si_chuan_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/slot_stock.h"
#include "gameplay/kit/src_base.h"

namespace sichuan {
namespace GameEvent = gamecore::GameEvent;

class DoneDanJuan;

class MakeDanJuan : public kit::StationWithPlates<DoneDanJuan> {
    COMPONENT(MakeDanJuan, kit::StationWithPlates<DoneDanJuan>)

public:
    engine::Ref<engine::Object> srcMian;
    engine::Ref<kit::SrcBase> srcP1;
    FIELDS(srcMian, srcP1)

    kit::StationPlan Describe() const override;

protected:
    void OnCreate() override;
};

// One pan; every pan stands at every grade, the grade speeds it up.
class MakeDanJuanItem : public kit::PosedCooker {
    COMPONENT(MakeDanJuanItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override { return GameEvent::Request_Out_Dan_Juan; }
};

// The stock of rolled-up rolls, a row of pieces filled in order. A tap lays
// three on the plate; fewer do nothing.
class SrcDoneDanJuan : public kit::SlotStock {
    COMPONENT(SrcDoneDanJuan, kit::SlotStock)

public:
    engine::Ref<kit::TapItem> guideArea;  // what a tutorial spotlights over the stock
    FIELDS(guideArea)

    // One roll more; false when the stock is full.
    bool OnRequestFill();
    void OnTap() override;

protected:
    void OnStart() override;
    std::string OfferEvent() const override { return std::string(GameEvent::Tap_Src_Done_Dan_Juan); }
};

class DoneDanJuan : public kit::PartsPlate, public DanJuanInterFace {
    COMPONENT(DoneDanJuan, kit::PartsPlate)

public:
    engine::Ref<engine::Object> danJuan, p1;
    FIELDS(danJuan, p1)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_Dan_Juan); }
    DanJuanConfig GetConfig() const override { return {Holds("p1")}; }

protected:
    kit::PartsPlan Plan() const override;
    void OnAdded(std::string_view part, int count) override;
};

class NeedDanJuan : public kit::PricedMarkedNeed<DoneDanJuan> {
    COMPONENT(NeedDanJuan, kit::PricedMarkedNeed<DoneDanJuan>)

public:
    engine::Ref<engine::Object> danJuan, p1;
    FIELDS(danJuan, p1)

    kit::OrderPlan Describe() const override {
        return {.sendEvent = std::string(GameEvent::Request_Send_Dan_Juan),
                .price = kDanJuanToppedPrice,
                .plain = !config.haveP1,
                .plainPrice = kPlainDanJuanPrice};
    }

protected:
    std::vector<kit::MarkedOption> Marks() const override { return {{config.haveP1, &p1}}; }
    void ShowOptions() override;
};

KIT_TAP_SOURCE(SrcDanJuanMian);
KIT_TAP_SOURCE(SrcDanJuanP1);

}  // namespace sichuan
