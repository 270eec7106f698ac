/*
 * Runs the vegetable pancake as a table of steps on a single griddle. Source taps reach the
 * station, which passes them to the griddle; there they start a pancake or meet the need of the
 * current step. The last two steps are timed, and a done pancake goes out to the plates through a
 * bus request. The griddle folds its step and burnt state into one enum and announces it at each
 * change, which drives the lesson's hints.
 */
#include "stores/ShanDong/stations/cai_jian_bing.h"

#include "stores/ShanDong/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

#include <fmt/format.h>
#include <algorithm>

namespace shandong {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

namespace {

// The covering sheet flips the pancake over in this long (at the griddle's
// speed); the rest of its cook time it cooks covered.
constexpr float kFlipSeconds = 1.467f;

// These are positions in the step list that Plan returns, and curState compares them with
// CurrentStep. A step added or moved there must be renumbered here.
constexpr int kWaitCai = 0, kWaitFlip = 1, kFlip = 2, kCovered = 3;

// Look 0 is the skeleton, the single entry in the plan's list of looks.
kit::LookPlay Pose(std::string name, bool loop = false) {
    return {.look = 0, .act = kit::LookAct::Pose, .name = std::move(name), .loop = loop};
}

}  // namespace

// ---- The station ----

kit::StationPlan MakeCaiJianBing::Describe() const {
    // The griddle's item governs the plates as well, so there is no separate plate upgrade.
    return {.dish = gamecore::FoodType::CaiJianBing,
            .slotsItem = kCaiJianBingGuo,
            .order = kit::SlotOrder::FromFirst,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kCaiJianBingGuo,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_CaiJianBing_Pan)};
}

CaiJianBingGuo* MakeCaiJianBing::Griddle() const {
    auto cookers = Cookers();
    // Null comes back both when there is no cooker and when the first is of another type, so
    // callers must test it.
    return cookers.empty() ? nullptr : dynamic_cast<CaiJianBingGuo*>(cookers.front());
}

void MakeCaiJianBing::OnStart() {
    Station::OnStart();
    // The handlers capture this reference, not a bare pointer, and test it before use; an empty
    // one makes the tap answer false.
    engine::Ref<MakeCaiJianBing> self(this);
    AddHandler(GameEvent::Tap_Src_CaiJianBing_Pi, [self](const gamecore::EventPayload&) {
        CaiJianBingGuo* griddle = self ? self->Griddle() : nullptr;
        return griddle && griddle->OnTapSrcMianPi();
    });
    AddHandler(GameEvent::Tap_Src_CaiJianBing_Cai, [self](const gamecore::EventPayload&) {
        CaiJianBingGuo* griddle = self ? self->Griddle() : nullptr;
        return griddle && griddle->OnTapSrcCai();
    });
    // One pancake fills every empty plate.
    AddHandler(GameEvent::Request_Out_CaiJianBing, [self](const gamecore::EventPayload&) {
        return self &&
               kit::EmptyOntoEveryPlate<DoneCaiJianBing>(
                   *self, self->doneItemsRoot, &DoneCaiJianBing::AddCaiJianBing, "OnCaiJianBingOutDone");
    });
}

// ---- The griddle ----

kit::StepPlan CaiJianBingGuo::Plan() const {
    // The grade is part of the pose name: grade 2 gives "bing_di_cai_cooking_lv2". The vegetables'
    // need and the wait_flip step share it, so the pose stays the same from one to the other.
    std::string vegetables = fmt::format("bing_di_cai_cooking_lv{}", kit::Grade(kCaiJianBing));
    // The first two steps wait for a tap, "cai" and then "pi", and the ring carried into the
    // second does not start afresh. The other two run by time: the covered step takes the full
    // cook share less the flip, so at speed 1 a cook time of 7 gives 1.467 seconds of flipping and
    // 5.533 covered. Each waiting step names its own burnt pose.
    return {
        .recipe = {.cookSeconds = kGriddleSeconds,
                   .burnSeconds = kBurnSeconds,
                   .sounds = kit::kFrySounds,
                   .doneHook = "OnCaiJianBingDone"},
        .looks = {skeletonAnim},
        .steps = {{.name = "wait_cai",
                   .needs = {{.name = "cai",
                              .looks = {Pose(vegetables, true)},
                              .hook = "OnCaiJianBingCaiAdded",
                              .hookWithStation = true}},
                   .ring = kit::BurnRing::Fresh,
                   .looks = {Pose("bing_di_cooking", true)},
                   .burnt = {Pose("bing_di_hu")},
                   .sound = "audio|bbq_begin",
                   .startsWorking = true,
                   .smoke = true,
                   .hook = "OnCaiJianBingMianPi1Added",
                   .hookWithStation = true},
                  {.name = "wait_flip",
                   .needs = {{.name = "pi"}},
                   .ring = kit::BurnRing::Carried,
                   .looks = {Pose(vegetables, true)},
                   .burnt = {Pose("bing_di_cai_hu")}},
                  {.name = "flip",
                   .seconds = kFlipSeconds,
                   .looks = {{.look = 0, .act = kit::LookAct::Pose, .name = "bing_shang", .bySpeed = true}}},
                  {.name = "covered",
                   .seconds = -kFlipSeconds,
                   .cookShare = 1,
                   .instantSeconds = kInstantSeconds,
                   .looks = {Pose("bing_shang_cooking", true)}}},
        .done = {Pose("bing_shang_done")},
        .burnt = {Pose("bing_shang_hu")},
        .rest = {Pose("standby")},
        .speed = kGriddleSpeed,
        .outEvent = std::string(GameEvent::Request_Out_CaiJianBing)};
}

CaiJianBingMakeState CaiJianBingGuo::curState() const {
    using State = CaiJianBingMakeState;
    // Burning is asked first, as the step number alone does not tell it. The qualifier is needed
    // because this method hides the cooker's member of the same name.
    if (Cooker::curState == kit::CommonMakeState::Hu) return State::Hu;
    switch (CurrentStep()) {
        case kEmpty: return State::Reset;
        case kWaitCai: return State::Wait_Cai;
        case kWaitFlip: return State::Wait_Flip;
        // Flipping and cooking covered are told as one state, so listeners hear Cooking for both.
        case kFlip:
        case kCovered: return State::Cooking;
        default: return State::Done;
    }
}

bool CaiJianBingGuo::OnTapSrcMianPi() {
    // The cooker's own state, as the first step begins only once the start has run.
    if (Cooker::curState == kit::CommonMakeState::Reset) {
        // On an empty griddle the sheet starts a new pancake. Otherwise it can only be the cover,
        // which wait_flip alone asks for, so a second sheet before the vegetables is refused.
        if (!CheckFill()) return false;
    } else if (!TryAdd("pi")) {
        return false;
    }
    // Reached only when the sheet was taken, so a refused tap does not move the machine.
    if (jiQiScaleAnim) jiQiScaleAnim->Play(1);
    return true;
}

bool CaiJianBingGuo::OnTapSrcCai() {
    // Only wait_cai lists this need, so vegetables are taken once for each pancake.
    if (!TryAdd("cai")) return false;
    if (jiQiScaleAnim) jiQiScaleAnim->Play(1);
    return true;
}

void CaiJianBingGuo::OnStep(int /*step*/) { Announce(); }

void CaiJianBingGuo::OnKaoHu() {
    // The base call goes first here and in the two methods below, so that Announce reads the state
    // it leaves behind and not the old one.
    StepCooker::OnKaoHu();
    Announce();
}

void CaiJianBingGuo::RestoreMake() {
    StepCooker::RestoreMake();
    Announce();
}

void CaiJianBingGuo::Revive() {
    StepCooker::Revive();
    Announce();
}

void CaiJianBingGuo::Announce() {
    // Changes made before the component has started are not announced.
    if (!started()) return;
    ExecHandlers(GameEvent::Make_Cai_Jian_Bing_State_Change, curState());
}

// ---- The lesson's hints ----

void MakeCaiJianBingHintAnim::OnStart() {
    const auto* level = GameLogic::CurrentLevel();
    // In other levels the hint follows nothing.
    if (!level || level->levelIndex.value != 1509) return;
    FollowSteps<CaiJianBingMakeState>(
        GameEvent::Make_Cai_Jian_Bing_State_Change,
        [this](CaiJianBingMakeState state) { return Pulses(state); },
        [this] { return Pulses(CaiJianBingMakeState::Reset); });
}

bool MakeCaiJianBingHintAnim::Pulses(CaiJianBingMakeState state) const {
    // A hint with no steps set never pulses.
    return std::find(steps.begin(), steps.end(), state) != steps.end();
}

// ---- A plate ----

std::string DoneCaiJianBing::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_CaiJianBing);
}

// ---- The ordered pancake ----

kit::OrderPlan NeedCaiJianBing::Describe() const {
    // The event must stay the one that DoneCaiJianBing names above.
    return {.sendEvent = std::string(GameEvent::Request_Send_CaiJianBing), .price = kPancakePrice};
}

DEFINE_COMPONENT(MakeCaiJianBing);
DEFINE_COMPONENT(CaiJianBingGuo);
DEFINE_COMPONENT(MakeCaiJianBingHintAnim);
DEFINE_COMPONENT(DoneCaiJianBing);
DEFINE_COMPONENT(NeedCaiJianBing);
DEFINE_COMPONENT(SrcCaiJianBingPi);
DEFINE_COMPONENT(SrcCaiJianBingCai);

}  // namespace shandong
