/*
 * Sets up the egg steamer through plans that the kit's batch station and priced order carry out.
 * One upgrade item drives the steamer's look, speed and places, while the egg's own item drives
 * the price.
 */
#include "stores/ChaoCai/stations/zheng_dan.h"

#include "stores/ChaoCai/stations/items.h"

#include "gamecore/bus/game_event.h"

#include "engine/scene/object.h"

namespace chaocai {
namespace GameEvent = gamecore::GameEvent;
namespace {

[[maybe_unused]] const bool registered = kit::RegisterCanGuideMake("zhengDanCanGuideMake");

}  // namespace

// ---- The steamer's body ----

void ZhengDanMachine::OnCreate() {
    // The grade digit goes into the clip names, so grade 2 gives jiqi2_standby and jiqi2_cooking;
    // clips must exist under these names for each grade.
    std::string set = "jiqi" + kit::GradeDigit(kZhengDanJi);
    standbyAnimName = set + "_standby";
    makeAnimName = set + "_cooking";
}

// ---- The station ----

kit::BatchPlan MakeZhengDan::Describe() const {
    // Places and time grow together: grade 1 steams one egg in 7 seconds, grade 3 up to three in 3
    // seconds.
    return {.dish = gamecore::FoodType::ZhengDan,
            .places = kEggPlaceCount,
            .seconds = kSteamSeconds,
            .begin = "audio|zheng_begin",
            .working = "audio|zheng_working",
            .done = "audio|zheng_done",
            .effectAt = {0, 50, 0},
            .doneHook = "OnZhengDanDone",
            .hookEachDish = true,
            .hooksCustomerOrders = true};
}

std::string DoneZhengDan::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Zheng_Dan);
}

kit::OrderPlan NeedZhengDan::Describe() const {
    // The event must be the one DoneZhengDan returns, so that egg and order meet.
    return {.sendEvent = std::string(GameEvent::Request_Send_Zheng_Dan),
            .price = kEggPrice,
            .counter = "Make_Many_ZhengDan"};
}

DEFINE_COMPONENT(ZhengDanMachine);
DEFINE_COMPONENT(MakeZhengDan);
DEFINE_COMPONENT(DoneZhengDan);
DEFINE_COMPONENT(NeedZhengDan);

}  // namespace chaocai
