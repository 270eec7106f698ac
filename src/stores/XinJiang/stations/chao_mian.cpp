/*
 * Describes the noodles' woks, plates and orders as plans, and leaves the running of them to the
 * kit's base classes. The parts meet through events: a wok's recipe names the request that OnStart
 * routes to AddChaoMian, and the two topping taps go to AddRou and AddCai. Plate and order name
 * the same send event, so that name has to stay equal in both.
 */
#include "stores/XinJiang/stations/chao_mian.h"

#include "stores/XinJiang/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"

namespace xinjiang {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeChaoMian::Describe() const {
    // Woks and plates follow two different upgrade items, so their numbers grow apart: there may
    // be three woks and one plate.
    return {.dish = gamecore::FoodType::ChaoMian,
            .slotsItem = kChaoMianGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Chao_Mian),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kChaoMianPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Chao_Mian_Pan)};
}

void MakeChaoMian::OnStart() {
    Station::OnStart();
    // The level hears of the plate a frame after the noodles landed, when the wok is idle again.
    kit::EmptyOntoPlateOn<DoneChaoMian>(*this, doneItemsRoot, GameEvent::Request_Out_Chao_Mian,
                                        &DoneChaoMian::AddChaoMian, "OnChaoMianChuGuoDone");
    kit::RouteToPlates<DoneChaoMian>(*this, doneItemsRoot, GameEvent::Tap_Src_Chao_Mian_Rou,
                                     &DoneChaoMian::AddRou);
    kit::RouteToPlates<DoneChaoMian>(*this, doneItemsRoot, GameEvent::Tap_Src_Chao_Mian_Cai,
                                     &DoneChaoMian::AddCai);
}

// ---- One wok ----

kit::Recipe MakeChaoMianItem::Describe() const {
    // Frying shortens with the wok's grade, 7, 5 or 3 seconds, while the time before burning is 9
    // seconds at every grade.
    return {.cookSeconds = kFrySeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnChaoMianChaoDone",
            .instantSeconds = kInstantSeconds,
            .outEvent = std::string(GameEvent::Request_Out_Chao_Mian)};
}

kit::CookPoses MakeChaoMianItem::NamePoses() const {
    // At grade 2 the clips are "lv2_cooking" and "lv2_done"; the burnt clip is the same for all
    // grades.
    std::string set = "lv" + std::to_string(int(kNoodleGrade.Now()));
    return {.cooking = set + "_cooking", .done = set + "_done", .burnt = "hu"};
}

// ---- One plate ----

std::string DoneChaoMian::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Chao_Mian);
}

// ---- The ordered noodles ----

kit::OrderPlan NeedChaoMian::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Chao_Mian),
            .price = kNoodlePrice,
            .counter = "Make_Many_ChaoMian"};
}

std::vector<kit::MarkedOption> NeedChaoMian::Marks() const {
    // Each entry ties an ordered topping to its picture and its price at the current grade: at
    // grade 3, 10 for vegetables and 12 for meat.
    return {{config.haveCai, &cai, kNoodleCaiPrice.Now()}, {config.haveRou, &rou, kNoodleRouPrice.Now()}};
}

DEFINE_COMPONENT(MakeChaoMian);
DEFINE_COMPONENT(MakeChaoMianItem);
DEFINE_COMPONENT(DoneChaoMian);
DEFINE_COMPONENT(NeedChaoMian);
DEFINE_COMPONENT(SrcChaoMian);
DEFINE_COMPONENT(SrcChaoMianCai);
DEFINE_COMPONENT(SrcChaoMianRou);

}  // namespace xinjiang
