/*
 * Boils edamame in batches: MakeMaoDou keeps the timing and the sounds while MaoDouMachine plays
 * the matching poses. A normal and an instant run both end in BatchOut, which fills the places.
 * The finished bowl and the order name the same send event, so a tapped bowl can meet its order.
 */
#include "stores/ShaoKao/stations/mao_dou.h"

#include "stores/ShaoKao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"

namespace shaokao {
namespace GameEvent = gamecore::GameEvent;
namespace {

[[maybe_unused]] const bool registered = kit::RegisterCanGuideMake("isCanGuideMake");

}  // namespace

// ---- The machine's look ----

void MaoDouMachine::OnCreate() {
    // Machine grade 2 with edamame grade 3 gives "lv2_standby", "lv2_zhu", "lv2_kong" and
    // "lv2_gai_3". The names are built once, here.
    std::string set = "lv" + std::to_string(kit::Grade(kMaoDouJi));
    standbyAnimName = set + "_standby";
    makeAnimName = set + "_zhu";
    doneAnimName = set + "_kong";
    putAnimName = set + "_gai_" + std::to_string(kit::Grade(kMaoDou));
}

void MaoDouMachine::ShowLoading(float speed) { kit::PlayPose(skeletonAnim, putAnimName, {.speed = speed}); }
void MaoDouMachine::ShowWorking() { kit::PlayPose(skeletonAnim, makeAnimName, {.loop = true}); }
void MaoDouMachine::ShowStandby() { kit::PlayPose(skeletonAnim, standbyAnimName); }
void MaoDouMachine::MakeDone() { kit::PlayPose(skeletonAnim, doneAnimName); }

// ---- The station ----

kit::BatchPlan MakeMaoDou::Describe() const {
    return {.dish = gamecore::FoodType::MaoDou,
            .places = kMaoDouCount,
            .seconds = kMaoDouSeconds,
            .begin = "audio|make_drink_begin",
            .working = "audio|zheng_working",
            .done = "audio|zheng_done",
            .effectAt = {0, 50, 0},
            .doneHook = "OnMaoDouDone",
            .hookEachDish = true,
            .hooksCustomerOrders = true};
}

void MakeMaoDou::OnCreate() {
    MachineBatchStation::OnCreate();
    // PutSeconds divides by this value, so it must stay above zero.
    putSpeedScale = kMaoDouPutSpeed.Now();
}

// The whole batch lasts the machine's time: the beans drop in, then boil.
engine::Routine MakeMaoDou::Making() {
    kit::PlayOnce(plan.begin);
    if (machine) machine->ShowLoading(putSpeedScale);
    co_await engine::Wait(PutSeconds());
    StartWorkingSound();
    if (machine) machine->ShowWorking();
    // The drop is taken out of the total: with a makeTime of 7 and speed 1 the beans boil for 7 -
    // 0.83 = 6.17 seconds.
    co_await engine::Wait(makeTime - PutSeconds());
    BatchOut(false);
}

// With the instant-cook prop the batch is out as the beans are in.
engine::Routine MakeMaoDou::DoMakeInstant() {
    kit::PlayOnce(plan.begin);
    if (machine) machine->ShowLoading(putSpeedScale);
    // The drop still takes its time here; only the boiling is left out.
    co_await engine::Wait(PutSeconds());
    BatchOut(true);
}

void MakeMaoDou::BatchOut(bool instant) {
    // MakeDone belongs to MaoDouMachine and not to the kit's look, hence the cast. Without such a
    // look the pose is skipped and the bowls still come out.
    if (auto* look = dynamic_cast<MaoDouMachine*>(machine.get())) look->MakeDone();
    Fill(instant);
    StopWorkingSound();
    kit::PlayOnce(plan.done);
}

std::string DoneMaoDou::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Mao_Dou); }

kit::OrderPlan NeedMaoDou::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Mao_Dou),
            .price = kMaoDouPrice,
            .counter = "Make_Many_MaoDou"};
}

DEFINE_COMPONENT(MaoDouMachine);
DEFINE_COMPONENT(MakeMaoDou);
DEFINE_COMPONENT(DoneMaoDou);
DEFINE_COMPONENT(NeedMaoDou);

}  // namespace shaokao
