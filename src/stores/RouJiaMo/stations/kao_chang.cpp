/*
 * Describes the sausage batch and its order to the kit as plain data, and poses the grill while a
 * batch is on. The finished sausage and the order name the same send event, so the two must change
 * together.
 */
#include "stores/RouJiaMo/stations/kao_chang.h"

#include "stores/RouJiaMo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/poses.h"

#include "engine/scene/shown.h"

namespace roujiamo {
namespace GameEvent = gamecore::GameEvent;

// ---- The machine ----

void KaoChangMachine::OnCreate() {
    // The count is capped by the looks wired in the scene: a count of 3 with two roots opens two
    // places.
    int places = int(kSausageCount.Now());
    for (int i = 0; i < places && i < int(itemRoots.size()); ++i) openItems.push_back(itemRoots[i]);
    // The pose follows the sausage's own grade, while the number of places follows the machine's.
    // Both are read once, at creation.
    makeAnimName = "kaochang" + kit::GradeDigit(kKaoChang);
}

void KaoChangMachine::ShowLoading(float speed) {
    for (auto& look : openItems) kit::PlayPose(look, makeAnimName, {.loop = true, .speed = speed});
    kit::PlayPose(skeletonAnim, "animation", {.loop = true, .speed = speed});
}

void KaoChangMachine::ShowStandby() {
    for (auto& look : openItems) kit::ResetClips(look, false);
    kit::ResetPose(skeletonAnim);
}

// ---- The station ----

kit::BatchPlan MakeKaoChang::Describe() const {
    return {.dish = gamecore::FoodType::KaoChang,
            .places = kSausageCount,
            .seconds = kSausageSeconds,
            .begin = "audio|zheng_begin",
            .working = "audio|zheng_working",
            .done = "audio|zheng_done",
            .effectAt = {-2, 66, 0},
            .doneHook = "OnKaoChangDone",
            .hookEachDish = true};
}

std::string DoneKaoChang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Kao_Chang);
}

kit::OrderPlan NeedKaoChang::Describe() const {
    // Price and counter are given only here; the finished sausage carries neither.
    return {.sendEvent = std::string(GameEvent::Request_Send_Kao_Chang),
            .price = kSausagePrice,
            .counter = "Make_Many_KaoChang"};
}

DEFINE_COMPONENT(KaoChangMachine);
DEFINE_COMPONENT(MakeKaoChang);
DEFINE_COMPONENT(DoneKaoChang);
DEFINE_COMPONENT(NeedKaoChang);

}  // namespace roujiamo
