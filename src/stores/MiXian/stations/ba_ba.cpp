/*
 * Steams a batch of cakes and moves the steamer's lid to match. A tap on the machine calls
 * TryStart, and the Making or DoMakeInstant routine sets the timing, while BaBaMachine handles
 * just the lid and the raw cakes. The machine's OnStart must run first, since it creates the
 * action node and picks the closed position that StartMake slides to.
 */
#include "stores/MiXian/stations/ba_ba.h"

#include "stores/MiXian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cooker.h"

#include "actions/motion_actions.h"

#include "engine/scene/shown.h"

namespace mixian {
namespace GameEvent = gamecore::GameEvent;

// ---- The machine ----

void BaBaMachine::OnStart() {
    // Until this node exists MoveLid returns without doing anything.
    actionNode = std::make_unique<actions::CCNode>();
    if (gaiZi) actionNode->CombineGameObject(gaiZi.get());
    // The raw cakes seen and where the lid closes follow the steamer's grade;
    // the smallest steamer has a smaller lid.
    int grade = kit::Grade(kBaBaGuo);
    // These are indexes into shengBaBaList: one raw cake at grade 1 uses place 2 alone, two use
    // places 0 and 1.
    std::vector<size_t> raw = grade == 1   ? std::vector<size_t>{2}
                              : grade == 2 ? std::vector<size_t>{0, 1}
                                           : std::vector<size_t>{0, 1, 2};
    for (size_t i = 0; i < shengBaBaList.size(); ++i)
        SetShown(shengBaBaList[i], std::find(raw.begin(), raw.end(), i) != raw.end());
    gaiZiTargetPos = grade == 1   ? glm::vec2{-2.9f, 37.3f}
                     : grade == 2 ? glm::vec2{-1.6f, 35}
                                  : glm::vec2{-3.5f, 39.3f};
    if (grade == 1 && gaiZi) gaiZi->transform().SetLocalScale(0.94f);
}

void BaBaMachine::MoveLid(glm::vec2 to, float seconds) {
    if (!actionNode || !gaiZi) return;
    // A slide still under way would otherwise go on pulling the lid towards its old target.
    actionNode->StopAllActions();
    if (seconds <= 0) {
        gaiZi->transform().SetLocalPosition({to, 0});
        return;
    }
    actionNode->RunAction(std::make_shared<actions::CCMoveTo>(seconds, actions::CCPoint(to.x, to.y)));
}

void BaBaMachine::StartMake(float animTime) {
    SetShown(shengBaBaRoot, true);
    MoveLid(gaiZiTargetPos, animTime);
}

void BaBaMachine::MakeDone(float animTime) {
    SetShown(shengBaBaRoot, false);
    MoveLid(kLidOpen, animTime);
}

void BaBaMachine::ResetState() {
    SetShown(shengBaBaRoot, false);
    // Zero seconds places the lid directly and drops any running slide.
    MoveLid(kLidOpen, 0);
}

void BaBaMachine::OnDestroy() {
    TapItem::OnDestroy();
    // Stops the slide so no action keeps moving the lid after the machine is gone.
    if (actionNode) actionNode->StopAllActions();
}

// ---- The station ----

kit::BatchPlan MakeBaBa::Describe() const {
    return {.dish = gamecore::FoodType::BaBa,
            .places = kCakeCount,
            .seconds = kSteamSeconds,
            .working = "audio|zheng_working",
            .effectAt = {0, 28, 0},
            .effectScale = {1.27f, 1.27f, 1}};
}

void MakeBaBa::OnStart() {
    BatchStation::OnStart();
    if (machine) {
        machine->object().SetActive(true);
        kit::BindTaps(machine, *this, &MakeBaBa::TryStart);
    }
}

engine::Routine MakeBaBa::Making() {
    kit::PlayOnce("audio|zheng_begin");
    // The slide takes 0.29 seconds, just inside the 0.3 second wait, so the lid is shut before the
    // steam starts. The next wait takes off that 0.3: a makeTime of 7 leaves 6.7.
    if (machine) machine->StartMake(0.29f);
    co_await engine::Wait(0.3);

    StartWorkingSound();
    SetShown(smokeMake, true);
    co_await engine::Wait(makeTime - 0.3);

    // Hides the raw cakes before Fill puts out the finished ones, so the two are not seen
    // together.
    if (machine) machine->MakeDone(0.29f);
    Fill(false);
    StopWorkingSound();
    kit::PlayOnce("audio|zheng_done");
    SetShown(smokeMake, false);
}

// Starts neither the working sound nor the smoke, so it has none to end.
engine::Routine MakeBaBa::DoMakeInstant() {
    if (machine) machine->StartMake(0.1f);
    co_await engine::Wait(0.1);

    if (machine) machine->MakeDone(0.1f);
    Fill(true);
    kit::PlayOnce("audio|zheng_done");
}

void MakeBaBa::Reset() {
    BatchStation::Reset();
    if (machine) machine->ResetState();
    // A reset may fall in the middle of steaming, before Making reaches its own line that hides
    // the smoke.
    SetShown(smokeMake, false);
}

std::string DoneBaBa::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_BaBa); }

kit::OrderPlan NeedBaBa::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_BaBa),
            .price = kCakePrice,
            .counter = "Make_Many_BaBa"};
}

DEFINE_COMPONENT(BaBaMachine);
DEFINE_COMPONENT(MakeBaBa);
DEFINE_COMPONENT(DoneBaBa);
DEFINE_COMPONENT(NeedBaBa);

}  // namespace mixian
