/*
 * Divides the work on buns between a station, its baskets, the finished buns and the customer's
 * order. MakeBaoZi hands its baskets and locks to the shared station code, and each MakeBaoZiItem
 * cooks in one basket. DoneBaoZi and NeedBaoZi are tied together by the event Request_Send_BaoZi,
 * which both name.
 */
#pragma once
// Steamed buns: raw buns go into a steamer basket, a lid goes on, the basket
// steams, the lid comes off and the buns wait there until tapped, when they
// go straight to the customer. Buns never burn.

#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/cooker_food.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;

class MakeBaoZi : public kit::Station {
    COMPONENT(MakeBaoZi, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> longRoots;
    std::vector<engine::Ref<engine::Object>> lockRoots;
    engine::Ref<engine::Object> srcBaoZi;
    FIELDS(longRoots, lockRoots, srcBaoZi)

    kit::StationPlan Describe() const override;

protected:
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return longRoots; }
    const std::vector<engine::Ref<engine::Object>>* Locks() const override { return &lockRoots; }
};

class MakeBaoZiItem : public kit::Cooker {
    COMPONENT(MakeBaoZiItem, kit::Cooker)

public:
    std::shared_ptr<const engine::Template> inBaoZiTemplate;
    std::shared_ptr<const engine::Template> doneBaoZiTemplate;
    std::shared_ptr<const engine::Template> gaiZiInTemplate;
    std::shared_ptr<const engine::Template> gaiZiOutTemplate;
    // Parent of both kinds of lid. RestoreMake destroys every child it has, so nothing lasting may
    // be placed under it. Without it the buns cook with no lid shown.
    engine::Ref<engine::Object> gaiZiRoot;
    // The still basket, hidden while guoAnimation loops its steaming clip and shown again when the
    // clip is reset.
    engine::Ref<engine::Object> guoStatic;
    engine::Ref<engine::Object> guoAnimation;
    FIELDS(inBaoZiTemplate, doneBaoZiTemplate, gaiZiInTemplate, gaiZiOutTemplate, gaiZiRoot, guoStatic,
           guoAnimation)

    kit::Recipe Describe() const override {
        return {.cookSeconds = kSteamSeconds, .sounds = kit::kSteamSounds, .doneHook = "OnBaoZiDone"};
    }
    void RestoreMake() override;

protected:
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;

private:
    // Returns null when the template or gaiZiRoot is missing. Otherwise the caller has to destroy
    // the lid once its clip has had time to play.
    engine::Object* PutLid(const std::shared_ptr<const engine::Template>& lid);
};

class DoneBaoZi : public kit::CookerFood {
    COMPONENT(DoneBaoZi, kit::CookerFood)

public:
    // Must stay the same event as sendEvent in NeedBaoZi::Describe.
    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_BaoZi); }
};

class NeedBaoZi : public kit::PricedNeed {
    COMPONENT(NeedBaoZi, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

KIT_TAP_SOURCE(SrcBaoZi);

}  // namespace jianbing
