#pragma once
// Ice jelly: nothing cooks. A tap on the jelly fills the first empty bowl, a
// tap on the topping tops the first bowl of plain jelly, and a tap on a bowl
// serves it. Only a topped bowl can be thrown away.

#include "stores/SiChuan/stations/items.h"
#include "stores/SiChuan/stations/si_chuan_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

namespace sichuan {
namespace GameEvent = gamecore::GameEvent;

class MakeBingFen : public kit::Station {
    COMPONENT(MakeBingFen, kit::Station)

public:
    kit::PlateHolders doneItemRoots;
    engine::Ref<kit::SrcBase> srcBingFen;
    engine::Ref<engine::Object> srcP1;
    FIELDS(doneItemRoots, srcBingFen, srcP1)

    kit::StationPlan Describe() const override;

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return noCookers_; }

private:
    std::vector<engine::Ref<engine::Object>> noCookers_;
};

class DoneBingFen : public kit::PartsPlate, public BingFenInterFace {
    COMPONENT(DoneBingFen, kit::PartsPlate)

public:
    engine::Ref<engine::Object> bingFen, p1;
    FIELDS(bingFen, p1)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_Bing_Fen); }
    BingFenConfig GetConfig() const override { return {Holds("p1")}; }

protected:
    kit::PartsPlan Plan() const override;
    void OnAdded(std::string_view part, int count) override;
};

class NeedBingFen : public kit::PricedMarkedNeed<DoneBingFen> {
    COMPONENT(NeedBingFen, kit::PricedMarkedNeed<DoneBingFen>)

public:
    engine::Ref<engine::Object> p1;
    FIELDS(p1)

    kit::OrderPlan Describe() const override {
        return {.sendEvent = std::string(GameEvent::Request_Send_Bing_Fen),
                .price = kBingFenToppedPrice,
                .plain = !config.haveP1,
                .plainPrice = kPlainBingFenPrice};
    }

protected:
    std::vector<kit::MarkedOption> Marks() const override { return {{config.haveP1, &p1}}; }
};

// The jelly pot: a scoop wiggles at every tap, whether a bowl took it or not.
class SrcBingFen : public kit::SrcBase {
    COMPONENT(SrcBingFen, kit::SrcBase)

public:
    engine::Ref<engine::Object> skeletonAnim;
    FIELDS(skeletonAnim)

    bool CheckIsUnlock() const override { return kit::IsDishOpen(int(gamecore::FoodType::BingFen)); }
    void OnTap() override;
};

KIT_TAP_SOURCE(SrcBingFenP1);

}  // namespace sichuan
