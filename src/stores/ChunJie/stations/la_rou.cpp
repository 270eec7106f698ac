/*
 * Chops meat in a timed routine and shares the finished batch among the waiting plates. A tap on
 * the board goes through the busy sign into DoMake, which has LaRouCaiBan loop its pose and sound,
 * waits, and then calls DoFill. Sauce taps skip the board and reach the plates from the bus.
 * isInMake ties the parts together: it gates the guide's condition, DoMake drops it at its end,
 * and Reset drops it by hand after stopping that routine.
 */
#include "stores/ChunJie/stations/la_rou.h"

#include "stores/ChunJie/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

#include <fmt/format.h>

namespace chunjie {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;
using kit::Shown;

namespace {

// The knife is lifted this long before the chopping counts.
constexpr float kLeadInSeconds = 0.2f;

// The bool exists to run the lambda while static objects are set up. A station of another type
// casts to null, and the condition is then false.
[[maybe_unused]] const bool registered = [] {
    gamecore::RegisterStepCondition("boardIdle", [](engine::Component* station, engine::Object*) {
        auto* board = dynamic_cast<MakeLaRou*>(station);
        return board && board->IsCanGuide();
    });
    return true;
}();

}  // namespace

// ---- The board ----

void LaRouCaiBan::InitLevel() {
    // Meat of grade 2 on a board of grade 3 gives rou2_standby_3 and rou2_cooking_3. The names are
    // empty until this has run, so OnStart calls it before the first pose.
    int meat = kit::Grade(kLaRou);
    int board = kit::Grade(kLaRouCaiBan);
    standbyAnimName = fmt::format("rou{}_standby_{}", meat, board);
    makeAnimName = fmt::format("rou{}_cooking_{}", meat, board);
    animSpeedScale = kChopSpeed.Now();
    audioInterval = kChopSoundInterval.Now();
}

void LaRouCaiBan::OnStart() {
    InitLevel();
    kit::PlayPose(skeletonAnim, standbyAnimName);
}

void LaRouCaiBan::DoMake() {
    kit::PlayPose(skeletonAnim, makeAnimName, {.loop = true, .speed = animSpeedScale});
    StartAudioProcess();
}

void LaRouCaiBan::StartAudioProcess() { audioProcess.Start(*this, audioInterval); }

void LaRouCaiBan::StopAudioProcess() { audioProcess.Stop(*this); }

void LaRouCaiBan::MakeDone() {
    kit::PlayPose(skeletonAnim, standbyAnimName);
    StopAudioProcess();
}

// A chop cut short and a chop finished leave the board in the same state: standing pose, no sound.
void LaRouCaiBan::ResetState() { MakeDone(); }

// ---- The station ----

void MakeLaRou::OnCreate() {
    open_ = kit::IsDishOpen(int(gamecore::FoodType::LaRou));
    // A closed station leaves before its plates are opened, and with open_ false PlatesByGrade
    // gives null.
    if (!open_) {
        object().SetActive(false);
        return;
    }
    makeTime = kChopSeconds.Now();
    kit::OpenPlates(doneItemsRoot, kLaRouPan, kit::SlotOrder::FromFirst);
}

void MakeLaRou::OnStart() {
    engine::Ref<MakeLaRou> self(this);
    kit::HookOn(*this, GameEvent::NPC_Dian_Can, "OnNpcDianCan");
    kit::HookOn(*this, GameEvent::Customer_Dian_Can, "OnCustomerDianCan");
    kit::RouteToPlates<DoneLaRou>(*this, doneItemsRoot, GameEvent::Tap_Src_La_Rou_Jiang_1,
                                  &DoneLaRou::AddJiang1);
    kit::RouteToPlates<DoneLaRou>(*this, doneItemsRoot, GameEvent::Tap_Src_La_Rou_Jiang_2,
                                  &DoneLaRou::AddJiang2);
    kit::ListenForRefill(*this, GameEvent::Request_Fill_La_Rou_Pan);
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &MakeLaRou::Reset);
    AddHandler(GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        // isInMake is not touched here, so a chop cut off by the end of the game keeps IsCanGuide
        // false until Reset.
        self->StopAllRoutines();
        if (self->caiBan) self->caiBan->ResetState();
        return false;
    });
    kit::BindTaps(tapArea, *this, &MakeLaRou::OnTapCaiBan);
}

std::vector<DoneLaRou*> MakeLaRou::Plates() const { return kit::WaitingPlates<DoneLaRou>(doneItemsRoot); }

bool MakeLaRou::IsCanGuide() const { return kit::CanCook() && !isInMake; }

void MakeLaRou::OnTapCaiBan() {
    if (busySign_.BeginWork(*this, isInMake, tapArea)) StartRoutine(DoMake());
}

engine::Routine MakeLaRou::DoMake() {
    if (caiBan) caiBan->DoMake();
    co_await engine::Wait(kLeadInSeconds);
    // The flag is read once, after the lead-in. With makeTime at 7 a normal chop takes 7.2 seconds
    // and an instant one 0.2; switching the flag on during the long wait does not shorten it.
    if (GameLogic::Is(&GameLogic::isInstantMake)) {
        instantFlash_.Show(object(), instantCookEffect);
    } else {
        co_await engine::Wait(makeTime);
    }
    if (caiBan) caiBan->MakeDone();
    DoFill();
    kit::PlayOnce("audio|shala_done");
    // Cleared last, so the hook in DoFill still runs with the board counted as busy.
    isInMake = false;
}

void MakeLaRou::DoFill() {
    DoneLaRou* first = nullptr;
    for (DoneLaRou* plate : Plates()) {
        plate->AddLaRou();  // a plate that holds meat already keeps it
        if (!first) first = plate;
    }
    // The hook gets the first waiting plate, even one that had its meat before this batch, or null
    // when no plate waits.
    kit::Hook("OnLaRouDone", *this, first ? &first->object() : nullptr);
}

void MakeLaRou::Reset() {
    // Stopped first, so that a chop in progress cannot wake later and fill the plates emptied
    // here.
    StopAllRoutines();
    kit::ResetPlates(doneItemsRoot);
    isInMake = false;
    if (caiBan) caiBan->ResetState();
    instantFlash_.Clear();
}

// ---- One plate ----

std::string DoneLaRou::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_La_Rou); }

std::string_view DoneLaRou::RefillEvent() const { return GameEvent::Request_Fill_La_Rou_Pan; }

// The shown sauce objects are the record of what the plate holds; no separate flags exist to keep
// in step.
LaRouConfig DoneLaRou::GetConfig() const { return {Shown(jiang1), Shown(jiang2)}; }

bool DoneLaRou::AddLaRou() {
    // A refused portion leaves the pan as it was.
    if (!LandFood()) return false;
    SetShown(pan, false);
    return true;
}

void DoneLaRou::Reset() {
    FoodPlate::Reset();
    SetShown(pan, true);
    // Sauces left showing would count in GetConfig for the next portion.
    for (auto* part : {&jiang1, &jiang2}) SetShown(*part, false);
}

// ---- The ordered meat ----

std::string NeedLaRou::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_La_Rou); }

float NeedLaRou::DishPrice() const { return kLaRouPrice.Now(); }

std::vector<kit::MarkedOption> NeedLaRou::Marks() const {
    return {{config.haveJiang1, &jiang1, kSaucePrice}, {config.haveJiang2, &jiang2, kSaucePrice}};
}

DEFINE_COMPONENT(LaRouCaiBan);
DEFINE_COMPONENT(MakeLaRou);
DEFINE_COMPONENT(DoneLaRou);
DEFINE_COMPONENT(NeedLaRou);
DEFINE_COMPONENT(SrcLaRouJiang1);
DEFINE_COMPONENT(SrcLaRouJiang2);

}  // namespace chunjie
