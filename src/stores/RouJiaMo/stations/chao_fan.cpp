/*
 * Describes the fried-rice stall to the shared kit: the station names its woks, plates and events,
 * each wok its times, sounds and clips. A wok's out event is answered by the station, which moves
 * the rice onto a plate, and topping taps are routed to the plates as well. A plate keeps no
 * separate record of its food: the pictures shown on it are its state.
 */
#include "stores/RouJiaMo/stations/chao_fan.h"

#include "stores/RouJiaMo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace roujiamo {
namespace GameEvent = gamecore::GameEvent;
using kit::Shown;

// ---- The station ----

kit::StationPlan MakeChaoFan::Describe() const {
    // Woks and plates are tied to different upgrade items, so their numbers grow independently.
    return {.dish = gamecore::FoodType::ChaoFan,
            .slotsItem = kChaoFanGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Chao_Fan),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kChaoFanPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Chao_Fan_Pan)};
}

void MakeChaoFan::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Chao_Fan, &MakeChaoFan::OnRequestOutChaoFan);
    kit::RouteToPlates<DoneChaoFan>(*this, doneItemsRoot, GameEvent::Tap_Src_Chao_Fan_Ji_Tui,
                                    &DoneChaoFan::AddJiTui);
    kit::RouteToPlates<DoneChaoFan>(*this, doneItemsRoot, GameEvent::Tap_Src_Chao_Fan_Cai,
                                    &DoneChaoFan::AddQingCai);
}

// The plate's own AddChaoFan decides whether it takes the rice, and the result is handed back to
// whoever sent the request.
bool MakeChaoFan::OnRequestOutChaoFan() {
    return kit::EmptyOntoPlate<DoneChaoFan>(*this, doneItemsRoot, &DoneChaoFan::AddChaoFan,
                                            "OnChaoFanChuGuoDone");
}

// ---- One wok ----

kit::Recipe MakeChaoFanItem::Describe() const {
    return {.cookSeconds = kRiceSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnChaoFanChaoDone",
            .outEvent = std::string(GameEvent::Request_Out_Chao_Fan)};
}

kit::CookPoses MakeChaoFanItem::NamePoses() const {
    // The rice looks as good as its grade.
    std::string set = "lv3_chaofan_" + kit::GradeDigit(kChaoFan);
    // A grade digit of 2 gives "lv3_chaofan_2_ing" and "lv3_chaofan_2_done". The burnt clip is the
    // same for every grade.
    return {.cooking = set + "_ing", .done = set + "_done", .burnt = "zhuhu", .resetEachClip = true};
}

// ---- One plate ----

std::string DoneChaoFan::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Chao_Fan); }

void DoneChaoFan::Reset() {
    HeldPlate::Reset();
    // Hiding the parts is what empties the plate, since HasFood and GetConfig read their
    // visibility. A new topping must join this list, or it would stay on the next dish.
    for (auto* part : {&chaoFan, &jiTui, &qingCai, &doneSmoke}) SetShown(*part, false);
}

// The values are given by position, greens before chicken leg, and must keep the order of the
// record's fields.
ChaoFanConfig DoneChaoFan::GetConfig() const { return {Shown(qingCai), Shown(jiTui)}; }

bool DoneChaoFan::HasFood() const { return Shown(chaoFan); }

bool DoneChaoFan::AddChaoFan() {
    // Refuses before anything changes, so a plate that already has rice keeps its look.
    if (HasFood()) return false;
    SetShown(doneSmoke, true);
    Land(chaoFan);
    return true;
}

// ---- The ordered rice ----

float NeedChaoFan::DishPrice() const { return kRicePrice.Now(); }

// Each row joins whether the option was ordered, its picture and its price at the present grade.
std::vector<kit::MarkedOption> NeedChaoFan::Marks() const {
    return {{config.haveJiTui, &jiTui, kChickenLegPrice.Now()},
            {config.haveQingCai, &qingCai, kGreensPrice.Now()}};
}

// The same event as the finished plate's, so that the dish and the order meet on it.
std::string NeedChaoFan::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Chao_Fan); }

DEFINE_COMPONENT(MakeChaoFan);
DEFINE_COMPONENT(MakeChaoFanItem);
DEFINE_COMPONENT(DoneChaoFan);
DEFINE_COMPONENT(NeedChaoFan);
DEFINE_COMPONENT(SrcChaoFan);
DEFINE_COMPONENT(SrcChaoFanJiTui);
DEFINE_COMPONENT(SrcChaoFanCai);

}  // namespace roujiamo
