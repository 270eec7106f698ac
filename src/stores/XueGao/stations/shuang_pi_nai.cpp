/*
 * Turns the kit's batch machine into the milk steamer. Describe gives the base station its plates,
 * times and sounds, while the base's two making routines are wrapped so that the lid opens once
 * either has run out. A topping tap goes to AddP1, which looks along the same row of plates that
 * the batch fills. The clip names are built once from the steamer's grade, so they must exist
 * before the first pose is played.
 */
#include "stores/XueGao/stations/shuang_pi_nai.h"

#include "stores/XueGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/src_base.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace xuegao {
namespace GameEvent = gamecore::GameEvent;

namespace {

// Runs at static initialisation to register the condition by name. A station of another type fails
// the cast and gives false, as a null one does.
[[maybe_unused]] const bool condition = [] {
    gamecore::RegisterStepCondition("milkCanGuideMake", [](engine::Component* station, engine::Object*) {
        auto* milk = dynamic_cast<MakeShuangPiNai*>(station);
        return milk && milk->isCanGuideMake();
    });
    return true;
}();

}  // namespace

// ---- The steamer ----

void ShuangPiNaiMachine::OnCreate() {
    std::string grade = std::to_string(kit::Grade(kShuangPiNaiGuo));
    openAnimName = "open" + grade;
    standbyAnimName = "standby" + grade;
    cookingAnimName = "cooking" + grade;
}

void ShuangPiNaiMachine::ShowLoading(float speed) {
    // The caller's speed is multiplied by the grade's own: at speed 1 the third grade steams at
    // 2.25.
    kit::PlayPose(skeletonAnim, cookingAnimName, {.loop = true, .speed = speed * kMilkSpeed.Now()});
}

void ShuangPiNaiMachine::ShowStandby() { kit::PlayPose(skeletonAnim, standbyAnimName); }

void ShuangPiNaiMachine::MakeDone() { kit::PlayPose(skeletonAnim, openAnimName); }

// ---- The station ----

kit::BatchPlan MakeShuangPiNai::Describe() const {
    return {.dish = gamecore::FoodType::ShuangPiNai,
            .places = kMilkPlateCount,
            .seconds = kMilkSeconds,
            .instantSeconds = kInstantSeconds,
            .instantBegins = true,
            .begin = "audio|zheng_begin",
            .working = "audio|zheng_working",
            .done = "audio|zheng_done",
            .effectAt = {-2.8f, 28, 0},
            .doneHook = "OnShuangPiNaiDone",
            .hookEachDish = true,
            .hooksCustomerOrders = true};
}

void MakeShuangPiNai::OnStart() {
    // The base's own start runs first; the topping handler is added on top of it.
    MachineBatchStation::OnStart();
    kit::AnswerWith(*this, GameEvent::Tap_Src_Shuang_Pi_Nai_P1, &MakeShuangPiNai::AddP1);
}

engine::Routine MakeShuangPiNai::Making() { return Batch(false); }
engine::Routine MakeShuangPiNai::DoMakeInstant() { return Batch(true); }

engine::Routine MakeShuangPiNai::Batch(bool instant) {
    // Naming the base class bypasses the virtual call. Without it, Making would call the override
    // again, which calls Batch, and so on without end. Only the chosen branch's routine is
    // created.
    co_await (instant ? MachineBatchStation::DoMakeInstant() : MachineBatchStation::Making());
    if (auto* look = dynamic_cast<ShuangPiNaiMachine*>(machine.get())) look->MakeDone();
}

// Besides an idle steamer that has made nothing yet, this needs an active plate without milk,
// since a batch would otherwise have nowhere to go. An empty or missing row gives false.
bool MakeShuangPiNai::isCanGuideMake() const {
    if (!kit::CanCook() || isInMake || isHaveMaked) return false;
    for (auto& root : itemRoots)
        if (root && root->activeSelf() && !root->GetInChildren<DoneShuangPiNai>()) return true;
    return false;
}

bool MakeShuangPiNai::AddP1() { return kit::TopFirst<DoneShuangPiNai>(itemRoots, &DoneShuangPiNai::AddP1); }

// ---- A plate ----

std::string DoneShuangPiNai::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Shuang_Pi_Nai);
}

void DoneShuangPiNai::Reset() {
    ToppedBatchFood::Reset();
    SetShown(p1, false);
}

// ---- The ordered milk ----

kit::ToppingOrder NeedShuangPiNai::Describe() const {
    return {.sendEvent = GameEvent::Request_Send_Shuang_Pi_Nai,
            .price = kMilkPrice.Now(),
            .toppingPrice = kMilkToppingPrice.Now()};
}

DEFINE_COMPONENT(ShuangPiNaiMachine);
DEFINE_COMPONENT(MakeShuangPiNai);
DEFINE_COMPONENT(DoneShuangPiNai);
DEFINE_COMPONENT(NeedShuangPiNai);
DEFINE_COMPONENT(SrcShuangPiNaiP1);

}  // namespace xuegao
