/*
 * Drives the porridge pot, which cooks a whole batch at once. OnCreate builds the clip names from
 * the grades, then Making closes the lid, boils, opens it and calls Fill; DoMakeInstant takes the
 * same path without boiling. Reset brings the standing pose back.
 */
#include "stores/MiXian/stations/zhou.h"

#include "stores/MiXian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/poses.h"

namespace mixian {
namespace GameEvent = gamecore::GameEvent;

kit::BatchPlan MakeZhou::Describe() const {
    return {.dish = gamecore::FoodType::Zhou,
            .places = kPorridgeCount,
            .seconds = kPorridgeSeconds,
            .working = "audio|shala_working",
            .effectAt = {0, 16, 0},
            .effectScale = {1.2f, 1.2f, 1},
            .doneHook = "OnZhouZhuDone"};
}

void MakeZhou::OnCreate() {
    BatchStation::OnCreate();
    int pot = kit::Grade(kZhouGuo);
    int lid = kit::Grade(kZhou);
    // Grades other than 2 and 3 count as 1. Pot 2 with lid 3 gives "guo2_standby", "guo2_close_3",
    // "guo2_zhu" and "guo2_open": the lid's grade affects the closing clip alone.
    std::string set = "guo" + std::to_string(pot == 3 || pot == 2 ? pot : 1);
    staticAnimName = set + "_standby";
    closeAnimName = set + "_close_" + std::to_string(lid == 3 || lid == 2 ? lid : 1);
    zhuAnimName = set + "_zhu";
    openAnimName = set + "_open";
}

void MakeZhou::OnStart() {
    BatchStation::OnStart();
    kit::PlayPose(guoAnim, staticAnimName);
}

engine::Routine MakeZhou::Making() {
    kit::PlayOnce("audio|make_drink_begin");
    kit::PlayPose(guoAnim, closeAnimName);
    // The closing half second comes on top of makeTime, and the working sound waits for it.
    co_await engine::Wait(0.5);

    StartWorkingSound();
    kit::PlayPose(guoAnim, zhuAnimName, {.loop = true});
    co_await engine::Wait(makeTime);

    StopWorkingSound();
    kit::PlayOnce("audio|make_drink_done");
    kit::PlayPose(guoAnim, openAnimName);
    Fill(false);
}

engine::Routine MakeZhou::DoMakeInstant() {
    constexpr kit::ClipPlay kFast{.speed = kit::kInstantClipSpeed};
    kit::PlayPose(guoAnim, closeAnimName, kFast);
    co_await engine::Wait(0.1);

    kit::PlayPose(guoAnim, openAnimName, kFast);
    Fill(true);
    kit::PlayOnce("audio|make_drink_done");
}

void MakeZhou::Reset() {
    BatchStation::Reset();
    // A reset can come in the middle of a batch, so the pot is posed anew after the base has
    // reset.
    kit::PlayPose(guoAnim, staticAnimName);
}

std::string DoneZhou::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Zhou); }

kit::OrderPlan NeedZhou::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Zhou),
            .price = kPorridgePrice,
            .counter = "Make_Many_Zhou"};
}

DEFINE_COMPONENT(MakeZhou);
DEFINE_COMPONENT(DoneZhou);
DEFINE_COMPONENT(NeedZhou);

}  // namespace mixian
