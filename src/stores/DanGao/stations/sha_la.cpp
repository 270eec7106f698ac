#include "stores/DanGao/stations/sha_la.h"

#include "stores/DanGao/stations/items.h"

#include "gameplay/bus/game_event.h"
#include "gameplay/kit/poses.h"
#include "gameplay/level/game_level.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace dangao {
namespace GameEvent = gameplay::GameEvent;

// ---- The machine ----

void ShaLaMachine::OnCreate() {
    // The machine's grade picks the standby and the toss's speed, the
    // salad's grade what is tossed; the fillings of the first column are
    // not in grade order.
    int a = kit::Grade(kShaLaJi);
    int b = kit::Grade(kShaLa);
    a = a == 1 || a == 2 ? a : 3;
    b = b == 2 || b == 3 ? b : 1;
    constexpr int kPut[3][3] = {{1, 1, 1}, {3, 2, 2}, {2, 3, 3}};  // [a - 1][b - 1]
    std::string salad = "sl" + std::to_string(b);
    standbyAnimName = "sl" + std::to_string(a) + "_standby";
    putAnimName = salad + "_put" + std::to_string(kPut[a - 1][b - 1]);
    makeAnimName = salad + "_cooking" + std::to_string(a);
}

void ShaLaMachine::OnStart() { kit::ShowPose(skeletonAnim, standbyAnimName); }

void ShaLaMachine::PutSrc() { kit::ShowPose(skeletonAnim, putAnimName); }

void ShaLaMachine::DoMake() {
    kit::ShowPose(skeletonAnim, makeAnimName);
    int dressing = kit::Grade(kShaLa);
    kit::ShowPose(houQiAnim, dressing == 2 ? "cu" : dressing == 3 ? "you" : "");
}

void ShaLaMachine::MakeDone() {
    kit::ShowPose(skeletonAnim, standbyAnimName);
    kit::ShowPose(houQiAnim, "");
}

// ---- The station ----

kit::BatchPlan MakeShaLa::Describe() const {
    return {.dish = gameplay::FoodType::ShaLa,
            .places = kSaladCount,
            .seconds = kSaladSeconds,
            .working = "audio|shala_working",
            .effectAt = {-1.8f, 57.3f, 0},
            .doneHook = "OnShaLaDone",
            .hookEachDish = true};
}

engine::Routine MakeShaLa::Making() {
    kit::PlayOnce("audio|shala_begin");
    if (machine) machine->PutSrc();
    co_await engine::Wait(0.36);

    StartWorkingSound();
    if (machine) machine->DoMake();
    co_await engine::Wait(makeTime);

    if (machine) machine->MakeDone();
    Fill(false);
    StopWorkingSound();
    kit::PlayOnce("audio|shala_done");
}

engine::Routine MakeShaLa::MakingInstant() {
    if (machine) machine->PutSrc();
    co_await engine::Wait(0.1);

    if (machine) machine->MakeDone();
    Fill(true);
    kit::PlayOnce("audio|shala_done");
}

void MakeShaLa::Reset() {
    BatchStation::Reset();
    if (machine) machine->ResetState();
}

std::string DoneShaLa::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Sha_La); }

kit::OrderPlan NeedShaLa::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Sha_La),
            .price = kSaladPrice,
            .counter = "Make_Many_ShaLa"};
}

// ---- The decoration ----

void ShaLaJiDecorate::OnCreate() {
    const auto* level = gameplay::GameLogic::CurrentLevel();
    bool open = level && std::find(level->openFoodTypes.begin(), level->openFoodTypes.end(),
                                   gameplay::FoodType::ShaLa) != level->openFoodTypes.end();
    object().SetActive(open);
}

}  // namespace dangao
