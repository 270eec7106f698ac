/*
 * Takes a cake roll from raw batch to served dish. The machine bakes on a tap and asks to hand the
 * batch out, and the station answers by laying sponges on its boards. Source taps travel as events
 * to the boards, whose Add methods refuse unless curStep fits. Rolling and Switching are routines
 * that move curStep on over time, and a ring burns a roll that waits too long between them. Reset
 * returns a board to its first step, and the order side works out what a roll costs.
 */
#include "stores/YouLeYuan/stations/dan_gao_s4.h"

#include "stores/YouLeYuan/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/routine.h"
#include "engine/scene/shown.h"

namespace youleyuan {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
using Step = DoneDanGaoS4Step;

namespace {

bool InstantNow() { return GameLogic::Is(&GameLogic::isInstantMake); }

}  // namespace

// ---- The station ----

kit::StationPlan MakeDanGaoS4::Describe() const {
    return {.dish = gamecore::FoodType::DanGaoS4,
            .slotsItem = kDanGaoS4Ji,
            .order = kit::SlotOrder::FromFirst,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kDanGaoS4Roll,
            .refillEvent = std::string(GameEvent::Request_Fill_Dan_Gao_S4_Pan)};
}

void MakeDanGaoS4::OnCreate() {
    // The station's one slot is the machine's parent, stored before the base call so that Slots()
    // can already return it during the base's own set-up. Without a machine the list still holds
    // one entry, a null one.
    machineSlot_ = {machine ? engine::Ref<engine::Object>(machine->object().parent())
                            : engine::Ref<engine::Object>{}};
    Station::OnCreate();
}

void MakeDanGaoS4::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Dan_Gao_S4, &MakeDanGaoS4::LayCakes);
    // Each source event is paired with the board method that takes its part. The method's result
    // says whether the board accepted it, so cream can't land on a board without a sponge.
    for (auto [event, add] : {std::pair{GameEvent::Tap_Src_Dan_Gao_S4_Nai_You, &DoneDanGaoS4::AddNaiYou},
                              std::pair{GameEvent::Tap_Src_Dan_Gao_S4_Pan, &DoneDanGaoS4::AddPan},
                              std::pair{GameEvent::Tap_Src_Dan_Gao_S4_P1, &DoneDanGaoS4::AddP1},
                              std::pair{GameEvent::Tap_Src_Dan_Gao_S4_P2, &DoneDanGaoS4::AddP2}})
        kit::RouteToPlates<DoneDanGaoS4>(*this, doneItemsRoot, event, add);
}

// One sponge onto each empty board, as many as the batch holds; the rest of
// the batch is lost once one board took a sponge.
bool MakeDanGaoS4::LayCakes() {
    // With a batch of 2 and three boards, the first of them busy, the second and third get a
    // sponge each. A busy board refuses and costs nothing from the count.
    int batch = int(kCakesPerBatch.Now());
    int laid = 0;
    for (DoneDanGaoS4* plate : Plates()) {
        if (laid == batch) break;
        if (plate->AddDanGao()) ++laid;
    }
    // With no board free the request is refused, and the hook fires only when at least one sponge
    // was laid.
    if (laid == 0) return false;
    kit::Hook("OnDanGaoS4ChuGuoDone", *this);
    return true;
}

void MakeDanGaoS4::OnGameEnd() {
    Station::OnGameEnd();
    for (DoneDanGaoS4* plate : kit::WaitingPlates<DoneDanGaoS4>(doneItemsRoot)) plate->Freeze();
}

// ---- The machine ----

kit::StepPlan DanGaoS4Machine::Plan() const {
    std::string m = kit::GradeDigit(kDanGaoS4Ji);
    auto pose = [](std::string name, bool loop = true, bool bySpeed = false) {
        return kit::LookPlay{0, kit::LookAct::Pose, std::move(name), loop, 1, bySpeed};
    };
    // The bake time already shrinks with the grade: 3 / 1.414 is 2.122 and 3 / 2 is 1.5. Dividing
    // it by kOvenSpeed as well would count the upgrade twice.
    return {.recipe = {.cookSeconds = kBakeSeconds,
                       .burnSeconds = kBurnSeconds,
                       .sounds = {.begin = "audio|zheng_begin",
                                  .working = "audio|zheng_working",
                                  .done = "audio|zheng_done",
                                  .burnt = "audio|bbq_burnt"}},
            .looks = {skeletonAnim},
            .steps = {{.name = "bake",
                       .cookShare = 1,
                       .instantSeconds = 0.2f,
                       .looks = {pose(m + "_cooking", true, true)},
                       .startsWorking = true,
                       .smoke = true}},
            .done = {pose(m + "_done")},
            .burnt = {pose(m + "_kaohu", false)},
            .rest = {pose(m + "_standby", false)},
            .speed = kOvenSpeed,  // the baking clip's pace; the bake's time is by grade already
            .startsOnTap = true,
            .outEvent = std::string(GameEvent::Request_Out_Dan_Gao_S4)};
}

void DanGaoS4Machine::OnStep(int step) {
    if (step != DoneStep()) return;
    kit::HookFromPart<MakeDanGaoS4>("OnDanGaoS4KaoDone", *this);
}

void DanGaoS4Machine::OnTap() {
    auto* game = GameLogic::current();
    // A level that forbids cooking swallows the tap before the base sees it; with no current game
    // the tap goes through.
    if (game && !game->isCanCooking()) return;
    StepCooker::OnTap();
}

// ---- A rolling board ----

std::string DoneDanGaoS4::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Dan_Gao_S4);
}

std::string DoneDanGaoS4::Pose(std::string_view name) const {
    // The cream's grade picks the look, not the board's: for digit 3, "cooking_1" becomes
    // "3_cooking_1". The standby poses carry no digit and are played without this method.
    return kit::GradeDigit(kDanGaoS4NaiYou) + "_" + std::string(name);
}

void DoneDanGaoS4::OnStart() {
    HeldPlate::OnStart();
    engine::Ref<DoneDanGaoS4> self(this);
    auto revive = [self](const gamecore::EventPayload&) {
        if (self) self->Revive();
        return false;
    };
    AddHandler(GameEvent::Revive_No_Kao_Hu, revive);
    AddHandler(GameEvent::Revive_No_Abandon, revive);
    // Only a board that has no step yet is reset, so one already set up or filled before its start
    // keeps its state.
    if (curStep == Step::None) Reset();
}

void DoneDanGaoS4::OnDestroy() {
    StopSounds();
    HeldPlate::OnDestroy();
}

bool DoneDanGaoS4::AddDanGao() {
    if (curStep != Step::Wait_Dan_Gao) return false;
    SetShown(smokeDone, true);
    PlayNormalAddAnim();
    kit::PlayPose(rollAnim, "standby_2");
    curStep = Step::Wait_Nai_You;
    return true;
}

bool DoneDanGaoS4::AddNaiYou() {
    if (curStep != Step::Wait_Nai_You) return false;
    // Rolling changes curStep before its first wait, and from then on a second cream is refused.
    StartRoutine(Rolling());
    return true;
}

engine::Routine DoneDanGaoS4::Rolling() {
    curStep = Step::Rolling;
    kit::StopSound(makeWorkingAudioIdx);
    // This loop outlives the routine and goes on while the roll waits for its plate. Switching,
    // KaoHuLe, Freeze, Reset and OnDestroy end it through the stored id, so the id must not be
    // overwritten while its sound still plays.
    makeWorkingAudioIdx = kit::PlayLooped("audio|nai_you_rolling");
    SetShown(smokeDone, false);
    if (InstantNow()) {
        kit::PlayPose(rollAnim, Pose("cooking_1"), {.speed = 2, .reset = true});
        co_await engine::Wait(0.2);
    } else {
        // Cream spread, the sponge rolled over it, the roll settling: a third of the time each.
        float third = kRollSeconds.Now() / 3;
        kit::PlayPose(rollAnim, Pose("cooking_1"), {.reset = true});
        co_await engine::Wait(third);
        kit::PlayPose(rollAnim, Pose("cooking_2"));
        co_await engine::Wait(third);
        kit::PlayPose(rollAnim, Pose("cooking_3"), {.loop = true});
        co_await engine::Wait(third);
    }
    // The instant path reaches the settled pose only here, having skipped the second one.
    kit::PlayPose(rollAnim, Pose("cooking_3"), {.loop = true});
    // The step is set before the ring and the hook, so whoever the hook calls finds a board that
    // can already take its plate.
    curStep = Step::Wait_Pan;
    StartRing();
    kit::PlayOnce("audio|shala_done");
    kit::HookFromPart<MakeDanGaoS4>("OnDanGaoS4NaiYouDone", *this);
}

bool DoneDanGaoS4::AddPan() {
    if (curStep != Step::Wait_Pan) return false;
    StartRoutine(Switching());
    return true;
}

engine::Routine DoneDanGaoS4::Switching() {
    curStep = Step::Switching;
    // The ring stops before the wait below, otherwise the roll could burn while it is being moved
    // to its plate.
    if (daoJiShi) daoJiShi->Stop();
    kit::StopSound(makeWorkingAudioIdx);
    makeWorkingAudioIdx = 0;
    SetShown(pan, true);
    PlayNormalAddAnim();
    co_await engine::Wait(0.2);
    kit::ResetPose(rollAnim);
    SetShown(rollAnim, false);
    SetShown(danGaoRoot, true);
    if (danGaoAddAnim) danGaoAddAnim->Play();
    kit::PlayOnce("audio|add_pei_liao");
    // IsWhole and CanThrow read curStep, so it turns Done before taps are allowed.
    curStep = Step::Done;
    SetCanTap(true);
    kit::HookFromPart<MakeDanGaoS4>("OnDanGaoS4PanDone", *this);
}

// The flag is a reference into curConfig_, so setting it also changes what GetConfig reports. One
// topping is the limit: after AddP1 has set haveP1, AddP2 returns false, and so does a second
// AddP1.
bool DoneDanGaoS4::AddTopping(const engine::Ref<engine::Object>& topping, bool& flag) {
    if (curStep != Step::Done || curConfig_.haveP1 || curConfig_.haveP2) return false;
    flag = true;
    SetShown(naiYou, false);
    Land(topping);
    return true;
}

void DoneDanGaoS4::StartRing() {
    // The wait is the same 6 seconds at every grade. A board without a daoJiShi never burns.
    if (daoJiShi) daoJiShi->BurnAfter(kRollBurnSeconds, *this, &DoneDanGaoS4::KaoHuLe);
}

void DoneDanGaoS4::KaoHuLe() {
    kit::StopSound(makeWorkingAudioIdx);
    makeWorkingAudioIdx = 0;
    makeBurntAudioIdx = kit::PlayOnce("audio|bing_hu");
    SetShown(kaoHu, true);
    kit::PlayPose(rollAnim, Pose("kaohu"));
    // A burnt roll can be thrown but is not whole, so taps open here although it was never plated.
    SetCanTap(true);
    curStep = Step::Hu;
    // The event goes out last, when curStep is already Hu, so a revive raised in answer to it
    // would find the burnt roll and restore it.
    ExecHandlers(GameEvent::Kao_Hu_Le, tapItem ? &tapItem->object() : &object());
}

// A revive brings a burnt roll back to wait for its plate; every waiting roll
// gets its full time again.
void DoneDanGaoS4::Revive() {
    if (curStep == Step::Hu) {
        // Back at Wait_Pan, the roll also passes the check at the end, which starts its ring anew.
        // Boards in other steps, such as Rolling or Done, are left alone.
        curStep = Step::Wait_Pan;
        SetShown(kaoHu, false);
        kit::StopSound(makeBurntAudioIdx);
        makeBurntAudioIdx = 0;
        kit::PlayPose(rollAnim, Pose("cooking_3"), {.loop = true});
        kit::StopSound(makeWorkingAudioIdx);
        makeWorkingAudioIdx = kit::PlayLooped("audio|nai_you_rolling");
    }
    if (curStep == Step::Wait_Pan) StartRing();
}

// Every reset shows the plain roll's cream again, which a topping hid, and
// leaves nothing burnt, ringing or steaming on the board.
void DoneDanGaoS4::Reset() {
    HeldPlate::Reset();
    // A Rolling or Switching routine caught in a wait must end here, or it would wake later and
    // write its own step over the fresh board.
    StopAllRoutines();
    CheckAutoSendProcess();
    SetShown(rollAnim, true);
    kit::PlayPose(rollAnim, "standby_1", {.reset = true});
    for (const auto& part : {danGaoRoot, pan, p1, p2, smokeDone, kaoHu}) SetShown(part, false);
    SetShown(naiYou, true);
    curConfig_.Reset();
    curStep = Step::Wait_Dan_Gao;
    if (daoJiShi) daoJiShi->Stop();
    StopSounds();
}

void DoneDanGaoS4::Freeze() {
    // A board stopped in the middle of rolling keeps the step Rolling, since the routine that
    // would move it on is gone.
    StopAllRoutines();
    StopSounds();
}

void DoneDanGaoS4::StopSounds() {
    kit::StopSound(makeWorkingAudioIdx);
    kit::StopSound(makeBurntAudioIdx);
    // Zero means no sound is held, so stopping twice does not reuse an old id.
    makeWorkingAudioIdx = makeBurntAudioIdx = 0;
}

// ---- The ordered roll ----

kit::OrderPlan NeedDanGaoS4::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Dan_Gao_S4), .price = kCakePrice};
}

int NeedDanGaoS4::GetFoodPrice() const {
    // At the middle grades a roll with P1 costs 6 for the cake, 3 for the cream and 5 for the
    // topping, 14 in all. The sum is cut to a whole number only at the end.
    float price = float(PricedNeed::GetFoodPrice()) + kCreamPrice.Now();
    if (config.haveP1) price += kP1Price.Now();
    if (config.haveP2) price += kP2Price.Now();
    return int(price);
}

void NeedDanGaoS4::ShowOptions() {
    // Exactly one of the three pictures shows; should both flags be set, P1 wins.
    SetShown(ori, !config.haveP1 && !config.haveP2);
    SetShown(p1, config.haveP1);
    SetShown(p2, config.haveP2 && !config.haveP1);
}

// ---- Sources ----

bool SrcDanGaoS4NaiYou::CheckIsUnlock() const { return kit::IsDishOpen(int(gamecore::FoodType::DanGaoS4)); }
bool SrcDanGaoS4Pan::CheckIsUnlock() const { return kit::IsDishOpen(int(gamecore::FoodType::DanGaoS4)); }
// The toppings open by their own flags, while cream and plates come with the dish itself.
bool SrcDanGaoS4P1::CheckIsUnlock() const { return kit::IsFlagOn("danGaoP1IsOpen"); }
bool SrcDanGaoS4P2::CheckIsUnlock() const { return kit::IsFlagOn("danGaoP2IsOpen"); }

// The sources only announce the tap; the routes set up in the station's OnStart find the board for
// it.
void SrcDanGaoS4NaiYou::OnTap() { ExecHandlers(GameEvent::Tap_Src_Dan_Gao_S4_Nai_You); }
void SrcDanGaoS4Pan::OnTap() { ExecHandlers(GameEvent::Tap_Src_Dan_Gao_S4_Pan); }
void SrcDanGaoS4P1::OnTap() { ExecHandlers(GameEvent::Tap_Src_Dan_Gao_S4_P1); }
void SrcDanGaoS4P2::OnTap() { ExecHandlers(GameEvent::Tap_Src_Dan_Gao_S4_P2); }

DEFINE_COMPONENT(MakeDanGaoS4);
DEFINE_COMPONENT(DanGaoS4Machine);
DEFINE_COMPONENT(DoneDanGaoS4);
DEFINE_COMPONENT(NeedDanGaoS4);
DEFINE_COMPONENT(SrcDanGaoS4NaiYou);
DEFINE_COMPONENT(SrcDanGaoS4Pan);
DEFINE_COMPONENT(SrcDanGaoS4P1);
DEFINE_COMPONENT(SrcDanGaoS4P2);

}  // namespace youleyuan
