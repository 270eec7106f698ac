/*
 * Wires the potato dish together: the station's plan, the fryers' recipe and poses, and the
 * order's prices. A fryer's recipe names Request_Out_Tu_Dou as its out event, and the station
 * listens for that same event to move the potatoes into a bowl. Scallion and chili taps are routed
 * to the bowls in the same way, each through the bowl's own Add method.
 */
#include "stores/LengMian/stations/tu_dou.h"

#include "stores/LengMian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"

#include "engine/scene/shown.h"

namespace lengmian {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeTuDou::Describe() const {
    // The plan holds a pointer to the station's own plate list, not a copy, so it must not be used
    // after the station is gone.
    return {.dish = gamecore::FoodType::TuDou,
            .slotsItem = kTuDouGuo,
            .order = kit::SlotOrder::FromFirst,
            .sourceEvent = std::string(GameEvent::Tap_Src_Tu_Dou),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kTuDouWan,
            .refillEvent = std::string(GameEvent::Request_Fill_Tu_Dou_Wan)};
}

void MakeTuDou::OnCreate() {
    StationWithPlates::OnCreate();
    // Place i pairs a picture with fryer i, and exactly one of the two ends up visible. This runs
    // after the base OnCreate so that any fryer shown or hidden there is already counted. Places
    // beyond the shorter list are left alone.
    for (size_t i = 0; i < staticItemsRoot.size() && i < makeItemsRoot.size(); ++i)
        SetShown(staticItemsRoot[i], !kit::Shown(makeItemsRoot[i]));
}

void MakeTuDou::OnStart() {
    Station::OnStart();
    // The event must stay the one in MakeTuDouItem's recipe, or a tap on a done fryer would no
    // longer reach the bowls.
    kit::EmptyOntoPlateOn<DoneTuDou>(*this, doneItemsRoot, GameEvent::Request_Out_Tu_Dou,
                                     &DoneTuDou::AddTuDou, "OnTuDouChuGuoDone");
    kit::RouteToPlates<DoneTuDou>(*this, doneItemsRoot, GameEvent::Tap_Src_Tu_Dou_Cong, &DoneTuDou::AddCong);
    kit::RouteToPlates<DoneTuDou>(*this, doneItemsRoot, GameEvent::Tap_Src_Tu_Dou_La_Jiao,
                                  &DoneTuDou::AddLaJiao);
}

// ---- One fryer ----

kit::Recipe MakeTuDouItem::Describe() const {
    return {.cookSeconds = kFrySeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnTuDouDone",
            .outEvent = std::string(GameEvent::Request_Out_Tu_Dou)};
}

void MakeTuDouItem::OnCreate() {
    PosedCooker::OnCreate();
    // The second grade's burnt pose is spelt with a 2 of its own.
    int grade = kit::PictureGrade(kTuDou);
    // Grade 1 gives zha1_ing, zha1_done and zha1_hu; grade 2 gives zha2_ing, zha2_done and
    // zha2_hu2. NamePoses hands these on, so they have to be built before a pose is asked for.
    std::string set = "zha" + std::to_string(grade);
    zhaAnimName = set + "_ing";
    shuAnimName = set + "_done";
    huAnimName = set + (grade == 2 ? "_hu2" : "_hu");
}

kit::CookPoses MakeTuDouItem::NamePoses() const {
    return {.cooking = zhaAnimName, .done = shuAnimName, .burnt = huAnimName};
}

// ---- One bowl ----

std::string DoneTuDou::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Tu_Dou); }

// ---- The ordered potatoes ----

std::vector<kit::MarkedOption> NeedTuDou::Marks() const {
    // Each entry ties an ordered flag to the object that marks it and to its price, so a flag and
    // its object must stay in the same entry.
    return {{config.haveCong, &cong, kScallionPrice.Now()}, {config.haveLaJiao, &laJiao, kChiliPrice.Now()}};
}

kit::OrderPlan NeedTuDou::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Tu_Dou),
            .price = kPotatoPrice,
            .counter = "Make_Many_TuDou"};
}

DEFINE_COMPONENT(MakeTuDou);
DEFINE_COMPONENT(MakeTuDouItem);
DEFINE_COMPONENT(DoneTuDou);
DEFINE_COMPONENT(NeedTuDou);
DEFINE_COMPONENT(SrcTuDou);
DEFINE_COMPONENT(SrcTuDouCong);
DEFINE_COMPONENT(SrcTuDouLaJiao);

}  // namespace lengmian
