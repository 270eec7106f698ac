/*
 * Steams dumplings in batches and lets a topping be added to the finished plates. FenJiaoMachine
 * turns the grade into clip names and shows the lid closing, cooking and opening, while
 * MakeFenJiao describes the batch and answers the topping tap. The first steam object, sheng1,
 * also serves as the machine's memory: ShowLoading shows it, and ShowStandby reads it to tell
 * whether a batch was on.
 */
#include "stores/LuoSiFen/stations/fen_jiao.h"

#include "stores/LuoSiFen/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cooker.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace luosifen {
namespace GameEvent = gamecore::GameEvent;
namespace {

// The constant exists for its initializer, which registers the name when the program loads.
[[maybe_unused]] const bool registered = kit::RegisterCanGuideMake("fenJiaoCanGuideMake");

}  // namespace

// ---- The steamer's look ----

void FenJiaoMachine::OnCreate() {
    // Grade 2 gives "lv2", and so lv2_gai for the closing lid and lv2_kai for the opening one.
    std::string set = "lv" + kit::GradeDigit(kFenJiaoGuo);
    standbyName = set + "_standby";
    closeName = set + "_gai";
    cookingName = set + "_cooking";
    openName = set + "_kai";
}

void FenJiaoMachine::ShowLoading(float speed) {
    SetShown(sheng1, true);
    // The second steam object appears from grade 2 on.
    SetShown(sheng2, kit::Grade(kFenJiaoGuo) > 1);
    // The two speeds multiply: a passed speed of 1.5 with a kFenJiaoSpeed of 2 closes the lid at
    // 3. The cooking loop is queued behind this clip, so it must be started first.
    kit::PlayClip(skeletonAnim, closeName, {.speed = speed * kFenJiaoSpeed.Now(), .reset = true});
    kit::QueueClip(skeletonAnim, cookingName, true);
}

void FenJiaoMachine::ShowStandby() {
    // The lid opens only over dumplings that steamed; the queued stand-by
    // sets the whole lid's speed back to 1, so it opens at that speed too.
    bool steamed = kit::Shown(sheng1);
    // This must come after steamed is read, since hiding sheng1 wipes out the sign that a batch
    // was on. A second call in a row therefore goes straight to the stand-by clip.
    SetShown(sheng1, false);
    SetShown(sheng2, false);
    kit::PlayClip(skeletonAnim, steamed ? openName : standbyName, {.reset = true});
    if (steamed) kit::QueueClip(skeletonAnim, standbyName, false);
}

// ---- The station ----

kit::BatchPlan MakeFenJiao::Describe() const {
    return {.dish = gamecore::FoodType::FenJiao,
            .places = kFenJiaoCount,
            .order = kit::SlotOrder::MiddleFirst,
            .seconds = kFenJiaoSeconds,
            .instantSeconds = kInstantSeconds,
            .instantBegins = true,
            .begin = "audio|zheng_begin",
            .working = "audio|zheng_working",
            .done = "audio|zheng_done",
            .effectAt = {-10, 20, 0},
            .doneHook = "OnFenJiaoDone",
            .hookEachDish = true,
            .hooksCustomerOrders = true};
}

void MakeFenJiao::OnStart() {
    MachineBatchStation::OnStart();
    kit::AnswerWith(*this, GameEvent::Tap_Src_Fen_Jiao_P1, &MakeFenJiao::AddP1);
}

// A plain function, not a coroutine: the sound starts as soon as it is called, and the base
// class's routine is then handed back for the caller to run.
engine::Routine MakeFenJiao::DoMakeInstant() {
    StartWorkingSound();
    return MachineBatchStation::DoMakeInstant();
}

// The result tells whether a plate took the topping, and AnswerWith passes it on as the reply to
// the tap.
bool MakeFenJiao::AddP1() { return kit::TopFirst<DoneFenJiao>(itemRoots, &DoneFenJiao::AddP1); }

// ---- A plate of dumplings ----

std::string DoneFenJiao::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Fen_Jiao); }

// ---- The ordered dumplings ----

kit::ToppingOrder NeedFenJiao::Describe() const {
    // The dumplings' price is read at the moment of this call, while the topping's price is handed
    // over unread.
    return {.sendEvent = GameEvent::Request_Send_Fen_Jiao,
            .price = kFenJiaoPrice.Now(),
            .toppingPrice = kFenJiaoP1Price};
}

DEFINE_COMPONENT(FenJiaoMachine);
DEFINE_COMPONENT(MakeFenJiao);
DEFINE_COMPONENT(DoneFenJiao);
DEFINE_COMPONENT(NeedFenJiao);

}  // namespace luosifen
