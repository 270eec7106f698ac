/*
 * Steams bowl cakes in batches, with the timing and sounds handed to the kit's batch station as a
 * plan. The machine's three Show methods are the looks of loading, steaming and resting, and the
 * cake picks its own look by grade when it starts. The order supplies the price and the counter
 * name.
 */
#include "stores/HuoGuo/stations/bo_zai_gao.h"

#include "stores/HuoGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/effects.h"

#include "engine/scene/shown.h"

namespace huoguo {
namespace GameEvent = gamecore::GameEvent;

// ---- The steamer ----

void BoZaiGaoMachine::ShowLoading(float speed) {
    SetShown(sheng, true);
    kit::PlayClip(skeletonAnim, "loading", {.speed = speed});
}

// Adds steam on top of what ShowLoading set up. The raw batter stays visible until ShowStandby
// hides it together with the smoke.
void BoZaiGaoMachine::ShowWorking() {
    SetShown(smokeMake, true);
    kit::PlayClip(skeletonAnim, "steaming", {.loop = true});
}

void BoZaiGaoMachine::ShowStandby() {
    SetShown(sheng, false);
    SetShown(smokeMake, false);
    kit::ResetClips(skeletonAnim);
}

// ---- The station ----

kit::BatchPlan MakeBoZaiGao::Describe() const {
    return {.dish = gamecore::FoodType::BoZaiGao,
            .places = kBowlCakeCount,
            .seconds = kBowlCakeSeconds,
            .loadSeconds = 0.2f,
            .instantSeconds = 0.2f,
            .instantBegins = true,
            .begin = std::string(kit::kSteamSounds.begin),
            .working = std::string(kit::kSteamSounds.working),
            .done = std::string(kit::kSteamSounds.done),
            .effectAt = {0, 28, 0},
            .effectScale = {1.27f, 1.27f, 1}};
}

// ---- One cake ----

std::string DoneBoZaiGao::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_BoZaiGao);
}

void DoneBoZaiGao::OnStart() {
    BatchFood::OnStart();
    // Grade 1 gets the yellow cake and grade 2 the pink one. Grade 3, or another value, falls to
    // the layered cake.
    switch (kit::Grade(kBoZaiGao)) {
        case 1: kit::PlayClip(huangSub, "cha_huang"); break;
        case 2: kit::PlayClip(fen, "cha_fen"); break;
        default:
            // The pink layer pops in a moment after the cake lands, under its white top.
            if (fen) {
                // The layer is shrunk to nothing first and the pop is told not to reset the scale
                // to 1. Otherwise it would stand at full size during the 0.2 second delay.
                fen->transform().SetLocalScale({0, 0, 0});
                auto& squash = fen->Add<kit::FoodAddAnim>();
                squash.delayTime = 0.2f;
                squash.needSetScale1OnCreate = false;
            }
            kit::PlayClip(fen, "standby_fen");
            kit::PlayClip(bai, "cha_bai");
            break;
    }
}

kit::OrderPlan NeedBoZaiGao::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_BoZaiGao),
            .price = kBowlCakePrice,
            .counter = "Make_Many_BoZaiGao"};
}

DEFINE_COMPONENT(BoZaiGaoMachine);
DEFINE_COMPONENT(MakeBoZaiGao);
DEFINE_COMPONENT(DoneBoZaiGao);
DEFINE_COMPONENT(NeedBoZaiGao);

}  // namespace huoguo
