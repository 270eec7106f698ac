/*
 * Makes soda in batches and shows the machine at work. Make is the one routine behind both the
 * normal and the instant batch: it walks the machine through its looks, waits between them, and
 * fills the cups at the end. The machine's grade sets cup count, batch time and clip speed, while
 * the price follows the soda's own grade. The station also remembers whether the first regular
 * order has come, which the lesson condition reads.
 */
#include "stores/MaLaTang/stations/ice_soda.h"

#include "stores/MaLaTang/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"

namespace malatang {
namespace GameEvent = gamecore::GameEvent;
namespace {

[[maybe_unused]] const bool registered = [] {
    // The soda lesson is tried at the level's first regular order only, and
    // only while the machine can make its first batch.
    gamecore::RegisterStepCondition("iceSodaFirstOrder", [](engine::Component* station, engine::Object*) {
        // Any other kind of station fails the cast, and the condition is then false.
        auto* soda = dynamic_cast<MakeIceSoda*>(station);
        return soda && !soda->isShowedGuideMake && soda->isCanGuideMake();
    });
    return true;
}();

}  // namespace

// ---- The machine's looks ----

void IceSodaMachine::OnCreate() {
    // One item shows per grade, so grade 2 shows the first two, in step with the two cup places of
    // that grade.
    int grade = kit::Grade(kIceSodaGuo);
    for (size_t i = 0; i < shengItems.size(); ++i) SetShown(shengItems[i], int(i) < grade);
    std::string set = "lv" + std::to_string(grade);
    closeAnimName = set + "_close";
    cookingAnimName = set + "_cooking";
}

void IceSodaMachine::PutSrc() { SetShown(shengRoot, true); }

void IceSodaMachine::CloseCover(float speedScale) {
    SetShown(bottomImg, false);
    SetShown(openImg, false);
    kit::PlayClip(mainAnim, closeAnimName, {.speed = speedScale});
}

void IceSodaMachine::DoMake(float speedScale) {
    kit::PlayClip(mainAnim, cookingAnimName, {.loop = true, .speed = speedScale});
}

// Brings back the two pictures CloseCover hid; the looped working clip has to be reset, as it
// would not end by itself.
void IceSodaMachine::MakeDone() {
    SetShown(shengRoot, false);
    SetShown(bottomImg, true);
    SetShown(openImg, true);
    kit::ResetClips(mainAnim, false);
    kit::PlayClip(doneSmokeAnim, "qi");
}

void IceSodaMachine::ResetState() {
    SetShown(shengRoot, false);
    SetShown(bottomImg, true);
    SetShown(openImg, true);
    kit::ResetClips(mainAnim, false);
    kit::ResetClips(doneSmokeAnim, false);
}

// ---- The station ----

kit::BatchPlan MakeIceSoda::Describe() const {
    return {.dish = gamecore::FoodType::IceSoda,
            .places = kCupCount,
            .seconds = kSodaSeconds,
            .working = "audio|zheng_working",
            .doneHook = "OnIceSodaDone",
            .hookEachDish = true,
            .onlyWhenEmpty = true,
            .hooksCustomerOrders = true};
}

void MakeIceSoda::OnCreate() {
    BatchStation::OnCreate();
    // Make divides by this speed, so it must be above zero; the grades give 1, 1.5 and 2.25.
    speedScale = kSodaSpeed.Now();
}

void MakeIceSoda::OnStart() {
    BatchStation::OnStart();
    // Heard after the level's own hook, so that the lesson sees the first order as first.
    engine::Ref<MakeIceSoda> self(this);
    AddHandler(GameEvent::Customer_Dian_Can, [self](const gamecore::EventPayload&) {
        if (self) self->isShowedGuideMake = true;
        return false;
    });
}

// The last wait is what remains of makeTime once the cups are in and the lid is shut. With 7 s at
// speed 1 that is 7 - 0.88 = 6.12. An instant batch keeps the first two waits and works for 0.2 s,
// 1.08 s in all, without the working sound.
engine::Routine MakeIceSoda::Make(bool instant) {
    float putTime = 0.28f / speedScale, closeTime = 0.6f / speedScale;
    if (machine) machine->PutSrc();
    co_await engine::Wait(putTime);

    kit::PlayOnce("audio|zheng_begin");
    SetShown(smokeStandby, false);
    if (machine) machine->CloseCover(speedScale);
    co_await engine::Wait(closeTime);

    if (machine) machine->DoMake(speedScale);
    if (instant) {
        co_await engine::Wait(0.2);
    } else {
        StartWorkingSound();
        co_await engine::Wait(makeTime - (putTime + closeTime));
    }

    if (machine) machine->MakeDone();
    SetShown(smokeStandby, true);
    Fill(instant);
    StopWorkingSound();
    kit::PlayOnce("audio|zheng_done");
}

// The machine may be shut in mid-batch, so its looks are put back to open and empty. The standby
// steam stays off until a batch is done.
void MakeIceSoda::Reset() {
    BatchStation::Reset();
    if (machine) machine->ResetState();
    SetShown(smokeStandby, false);
}

// ---- Cups ----

std::string DoneIceSoda::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Ice_Soda); }

kit::OrderPlan NeedIceSoda::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Ice_Soda), .price = kSodaPrice};
}

DEFINE_COMPONENT(IceSodaMachine);
DEFINE_COMPONENT(MakeIceSoda);
DEFINE_COMPONENT(DoneIceSoda);
DEFINE_COMPONENT(NeedIceSoda);

}  // namespace malatang
