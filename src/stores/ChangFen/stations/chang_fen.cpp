/*
 * Runs the rice-roll station from the batter to the served plate. The station starts a drawer on a
 * batter tap, and the drawer's plan leads it through the filling, the lid and the steam. A tap on
 * a done drawer raises Request_Out_Chang_Fen; the station's handler offers the roll to its plates,
 * and the first free one reserves itself. Drawer and plate then run a routine each, tied only by
 * waits of the same length, so that the roll lands as the drawer empties.
 */
#include "stores/ChangFen/stations/chang_fen.h"

#include "stores/ChangFen/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"

namespace changfen {
namespace GameEvent = gamecore::GameEvent;
using Step = MakeChangFenStep;

namespace {

constexpr std::string_view kFilling = "xianLiao";
// The drawer's looks in its plan: the food by pose, and the lid.
enum Look : size_t { Food, Lid };

kit::LookPlay Pose(std::string name, bool loop = false) {
    return {.look = Food, .act = kit::LookAct::Pose, .name = std::move(name), .loop = loop};
}

// The filling's pictures follow its grade.
std::string Filling() { return "fang_cai" + std::to_string(kit::Grade(kChangFenXianLiao)); }

}  // namespace

// ---- The station ----

kit::StationPlan MakeChangFen::Describe() const {
    return {
        .dish = gamecore::FoodType::ChangFen,
        .slotsItem = kChangFenGuo,
        .sourceEvent = std::string(GameEvent::Tap_Src_Chang_Fen_Mian),
        .ingredientSources = {{std::string(GameEvent::Tap_Src_Chang_Fen_Xian_Liao), std::string(kFilling)}},
        .plates = &doneItemsRoot,
        .platesItem = kChangFenPan,
        .refillEvent = std::string(GameEvent::Request_Fill_Chang_Fen_Pan)};
}

void MakeChangFen::OnSourceTap() {
    if (StartFirstFree()) kit::Hook("OnChangFenMianAdded", *this);
}

void MakeChangFen::OnStart() {
    Station::OnStart();
    engine::Ref<MakeChangFen> self(this);
    // Answers true only when a plate took the roll, which OnTapDone relies on. AddChangFen refuses
    // on a plate that is reserved or full, and the search then moves to the next.
    AddHandler(GameEvent::Request_Out_Chang_Fen, [self](const gamecore::EventPayload& payload) {
        auto* cooker = std::any_cast<kit::Cooker*>(&payload);
        auto* drawer = cooker ? dynamic_cast<MakeChangFenItem*>(*cooker) : nullptr;
        return self && drawer &&
               kit::FirstPlateThat<DoneChangFen>(self->doneItemsRoot, [&](DoneChangFen& plate) {
                   return plate.AddChangFen(*self, *drawer);
               });
    });
    kit::RouteToPlates<DoneChangFen>(*this, doneItemsRoot, GameEvent::Tap_Src_Chang_Fen_P1,
                                     &DoneChangFen::AddP1);
    kit::RouteToPlates<DoneChangFen>(*this, doneItemsRoot, GameEvent::Tap_Src_Chang_Fen_P2,
                                     &DoneChangFen::AddP2);
}

// ---- One drawer ----

// The batter waits for the filling under the burn ring; then the lid comes
// on (0.1 + 0.2 s) and the roll steams for the grade's time.
kit::StepPlan MakeChangFenItem::Plan() const {
    // OnStep, curStep and preKaoHuStep take step 0 to be wait_filling, so a step put before it
    // would break all three. The looks stand in the order of the Look enum. The lid's 0.3 s come
    // before the cook time: with kRollSeconds at 4.5, a roll is done 4.8 s after its filling.
    std::string filling = Filling();
    return {.recipe = {.cookSeconds = kRollSeconds,
                       .burnSeconds = kBurnSeconds,
                       .sounds = {.working = "audio|zheng_working",
                                  .done = "audio|zheng_done",
                                  .burnt = "audio|bbq_burnt"},
                       .doneHook = "OnChangFenDone"},
            .looks = {skeletonAnim, gaiZi},
            .steps = {{.name = "wait_filling",
                       .needs = {{.name = std::string(kFilling), .looks = {Pose(filling)}}},
                       .ring = kit::BurnRing::Fresh,
                       .looks = {Pose("fang_mian")},
                       .burnt = {Pose("fang_mian_hu")},
                       .revived = {Pose("fang_mian_standby", true)}},
                      {.name = "lid",
                       .seconds = 0.3f,
                       .looks = {{.look = Lid, .name = "lid_on"}},
                       .sound = "audio|zheng_begin"},
                      {.name = "steam",
                       .cookShare = 1,
                       .instantSeconds = 0,
                       .looks = {{.look = Lid, .name = "lid_steam", .loop = true}},
                       .startsWorking = true,
                       .smoke = true}},
            .done = {{.look = Lid, .name = "lid_off"}, Pose(filling + "_standby", true)},
            .burnt = {Pose("fang_cai_hu")},
            .rest = {Pose("standby")}};
}

void MakeChangFenItem::OnStep(int step) {
    if (step == 0) kit::QueueClip(skeletonAnim, "fang_mian_standby", true);
}

MakeChangFenStep MakeChangFenItem::curStep() const {
    // The slide is tested first because curState still says Done while the roll goes out. Steps 1
    // and 2, the lid and the steam, both read as Cooking.
    if (outing_) return Step::Outing;
    switch (curState) {
        case kit::CommonMakeState::Reset: return Step::Wait_Mian;
        case kit::CommonMakeState::Done: return Step::Done;
        case kit::CommonMakeState::Hu: return Step::Hu;
        default: return CurrentStep() == 0 ? Step::Wait_Xian_Liao : Step::Cooking;
    }
}

// Tells what burnt: batter left without filling is still at step 0, while a burnt drawer at a
// later step held a finished roll. A drawer that is not burnt gives Wait_Mian.
MakeChangFenStep MakeChangFenItem::preKaoHuStep() const {
    if (curState != kit::CommonMakeState::Hu) return Step::Wait_Mian;
    return CurrentStep() == 0 ? Step::Wait_Xian_Liao : Step::Done;
}

float MakeChangFenItem::animTimeScale() const { return kDrawerSpeed.Now(); }

void MakeChangFenItem::OnTapDone() {
    // outing_ is tested first, so a second tap during the slide cannot reserve another plate. With
    // no free plate the request fails and the roll stays in the drawer. The cast matters: the
    // handler's any_cast matches the exact type kit::Cooker* and would miss a pointer to the
    // derived class.
    if (outing_ || !ExecHandlers(GameEvent::Request_Out_Chang_Fen, static_cast<kit::Cooker*>(this))) return;
    StartRoutine(Outing());
}

engine::Routine MakeChangFenItem::Outing() {
    outing_ = true;
    if (daoJiShi) daoJiShi->Stop();
    kit::PlayPose(skeletonAnim, Filling() + "_ganmian", {.speed = animTimeScale()});
    // Speed 1 gives a slide of 1 s, 1.414 about 0.71 s and 2 half a second. AddChangFen gives the
    // plate its wait by the same formula, so the two must change together.
    co_await engine::Wait(1 / animTimeScale());
    RestoreMake();
}

void MakeChangFenItem::RestoreMake() {
    outing_ = false;
    StepCooker::RestoreMake();
}

// ---- One plate ----

void DoneChangFen::OnStart() {
    HeldPlate::OnStart();
    kit::HearWith(*this, GameEvent::Game_End, &DoneChangFen::StopAllRoutines);
}

bool DoneChangFen::AddChangFen(MakeChangFen& station, const MakeChangFenItem& drawer) {
    if (!isCanFill) return false;
    // Reserved before the roll arrives, so that a second drawer tapped during the slide goes on to
    // the next plate.
    isCanFill = false;
    StartRoutine(Fill(engine::Ref<MakeChangFen>(&station), 1 / drawer.animTimeScale()));
    return true;
}

engine::Routine DoneChangFen::Fill(engine::Ref<MakeChangFen> station, float seconds) {
    co_await engine::Wait(seconds);
    SetShown(smokeDone, true);
    Land(changFen);
    if (station) kit::Hook("OnChangFenChuGuo", *station, &object());
}

void DoneChangFen::Reset() {
    StopAllRoutines();
    HeldPlate::Reset();
    // What is shown is the plate's record: HasFood and GetConfig read these parts, so hiding them
    // also clears the roll and its toppings.
    for (auto* part : {&changFen, &p1, &p2, &smokeDone}) SetShown(*part, false);
    isCanFill = true;
}

std::string DoneChangFen::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Chang_Fen);
}

// ---- The ordered roll ----

std::string NeedChangFen::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Chang_Fen);
}

// The roll alone; the marked toppings bring their own prices, so with the first value of each
// table a roll with both comes to 4 + 1 + 2 = 7.
float NeedChangFen::DishPrice() const { return kRollPrice.Now(); }

std::vector<kit::MarkedOption> NeedChangFen::Marks() const {
    return {{config.haveP1, &p1, kP1Price.Now()}, {config.haveP2, &p2, kP2Price.Now()}};
}

DEFINE_COMPONENT(MakeChangFen);
DEFINE_COMPONENT(MakeChangFenItem);
DEFINE_COMPONENT(DoneChangFen);
DEFINE_COMPONENT(NeedChangFen);
DEFINE_COMPONENT(SrcChangFenMian);
DEFINE_COMPONENT(SrcChangFenXianLiao);
DEFINE_COMPONENT(SrcChangFenP1);
DEFINE_COMPONENT(SrcChangFenP2);

}  // namespace changfen
