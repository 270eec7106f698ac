/*
 * Drives the jujube cake steamer's looks and sets up the batch station around the steamer of the
 * current grade. MakeZaoGao::OnCreate picks that steamer and its tap area before the base class
 * sets itself up. The steamer plays its own clips but reaches up to its parent station for the
 * steam, which is one object shared by the steamers of all grades.
 */
#include "stores/LengMian/stations/zao_gao.h"

#include "stores/LengMian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/tap_item.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace lengmian {
namespace GameEvent = gamecore::GameEvent;

// ---- The steamer ----

void ZaoGaoMachine::OnCreate() {
    // Grade 3 has its own clip name; the other grades keep "cooking".
    if (kit::Grade(kZaoGaoJi) == 3) makeAnimName = "animation2";
}

void ZaoGaoMachine::ShowLoading(float speed) {
    kit::PlayClip(skeletonAnim, makeAnimName, {.loop = true, .speed = speed});
}

// Only the steam is added here; the looping clip started by ShowLoading is left running.
void ZaoGaoMachine::ShowWorking() { ShowSteam(true); }

void ZaoGaoMachine::ShowStandby() {
    kit::PlayClip(skeletonAnim, standbyAnimName, {.speed = 1});
    ShowSteam(false);
}

void ZaoGaoMachine::ShowSteam(bool shown) {
    // The search goes through the parents, so a steamer standing outside a MakeZaoGao changes no
    // steam.
    if (auto* station = object().GetInParent<MakeZaoGao>(true)) SetShown(station->smokeMake, shown);
}

// ---- The station ----

kit::BatchPlan MakeZaoGao::Describe() const {
    return {.dish = gamecore::FoodType::ZaoGao,
            .places = kCakeCount,
            .seconds = kSteamSeconds,
            .begin = "audio|zheng_begin",
            .working = "audio|zheng_working",
            .done = "audio|zheng_done",
            .effectAt = {4, 56, 0},
            .effectScale = {1.2f, 1.2f, 0}};
}

// The grade's steamer stands, and a tap on it starts a batch.
void MakeZaoGao::OnCreate() {
    // Grades start at 1, so grade 2 picks entry 1 of machineList.
    size_t chosen = size_t(kit::PictureGrade(kZaoGaoJi) - 1);
    for (size_t i = 0; i < machineList.size(); ++i)
        if (machineList[i]) machineList[i]->object().SetActive(i == chosen);
    // If the list has no steamer for this grade, machine and tapArea keep their earlier values.
    if (chosen < machineList.size() && machineList[chosen]) {
        machine = machineList[chosen];
        tapArea = engine::Ref<kit::TapItem>(machine->object().Get<kit::TapItem>());
    }
    // Called last so that the base class finds machine and tapArea already filled in.
    MachineBatchStation::OnCreate();
}

// ---- The cake and the ordered cake ----

std::string DoneZaoGao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Zao_Gao); }

kit::OrderPlan NeedZaoGao::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Zao_Gao),
            .price = kCakePrice,
            .counter = "Make_Many_ZaoGao"};
}

DEFINE_COMPONENT(ZaoGaoMachine);
DEFINE_COMPONENT(MakeZaoGao);
DEFINE_COMPONENT(DoneZaoGao);
DEFINE_COMPONENT(NeedZaoGao);

}  // namespace lengmian
