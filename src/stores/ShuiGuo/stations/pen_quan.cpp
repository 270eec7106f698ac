/*
 * Runs the syrup fountain as a state machine driven by taps, routines and a burn countdown. Syrup
 * starts MeltingProcess, a fruit starts RollingProcess, and OutingProcess then keeps asking until
 * the plate has room. Each roll takes one serving; when none is left the countdown starts, and a
 * tap on the syrup stops it. curType stays set from the tap on a fruit until that fruit is on the
 * plate, so the machine handles one fruit at a time.
 */
#include "stores/ShuiGuo/stations/pen_quan.h"

#include "stores/ShuiGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/food/food_type.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <string>

namespace shuiguo {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

namespace {

// The word of a fruit in its rolling clips.
std::string_view FruitWord(int fruit) {
    // Fruit 3 takes the default branch; OnNotifyTapSrcFruit lets only 1 to 3 through.
    switch (fruit) {
        case 1: return "shuiguo";
        case 2: return "pingguo";
        default: return "boluo";
    }
}

constexpr float kInstantSeconds = 0.2f;
constexpr float kOutRetrySeconds = 0.2f;

}  // namespace

std::string_view PenQuanMachine::SyrupClip(int left, int full) {
    if (left <= 0) return "wu";
    // By servings used: a pot of 3 steps down each time, a bigger pot holds some steps twice.
    static constexpr std::array<std::string_view, 5> kOfThree{"standby_1", "standby_2", "standby_3"};
    static constexpr std::array<std::string_view, 5> kOfFour{"standby_1", "standby_2", "standby_2",
                                                             "standby_3"};
    static constexpr std::array<std::string_view, 5> kOfFive{"standby_1", "standby_2", "standby_2",
                                                             "standby_3", "standby_3"};
    const auto& steps = full <= 3 ? kOfThree : full == 4 ? kOfFour : kOfFive;
    // Of 4 servings with 2 left, 2 are used, which gives standby_2; with 1 left it gives
    // standby_3. The clamp keeps the index inside the filled part of the table, and the tables
    // reach 5 servings, the most that kSyrupServings gives.
    int used = std::clamp(full - left, 0, std::max(full, 3) - 1);
    return steps[size_t(used)];
}

void PenQuanMachine::OnCreate() {
    // Made before the early return below, because OnDestroy uses it without a null check.
    rollAnimNode = std::make_unique<actions::CCNode>();
    // In a level where this dish is closed the machine hides itself. With no current level the
    // test is skipped and the machine stays.
    if (GameLogic::CurrentLevel() && !kit::IsDishOpen(int(gamecore::FoodType::PenQuan))) {
        object().SetActive(false);
        return;
    }
    curTangCanUseCount = 0;
    maxTangCanUseCount = int(kSyrupServings.Now());
    meltingTime = kMeltSeconds.Now();
    rollingTime = kRollSeconds.Now();
    kit::PlayClip(guoAnim, "standby");
}

void PenQuanMachine::OnStart() {
    kit::BindTaps(tapItem, *this, &PenQuanMachine::OnTap, &PenQuanMachine::OnDoubleTap);
    kit::HookOn(*this, GameEvent::NPC_Dian_Can, "OnNpcDianCan");
    kit::AnswerWith(*this, GameEvent::Tap_Src_Pen_Quan_Tang, &PenQuanMachine::OnNotifyTapSrcTang);
    kit::AnswerWithPayload<int>(*this, GameEvent::Tap_Src_Pen_Quan, &PenQuanMachine::OnNotifyTapSrcFruit);
    // The machine answers its own request: OutingProcess sends it and OnRequestOutPenQuan says
    // whether the plate took the fruit.
    kit::AnswerWithPayload<int>(*this, GameEvent::Request_Out_Pen_Quan, &PenQuanMachine::OnRequestOutPenQuan);
    kit::ListenForRefill(*this, GameEvent::Request_Fill_Pen_Quan_Pan);
    // Clearing the machine does not clear the plate, so the plate is reset as well, if one has
    // been made.
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, [](PenQuanMachine& machine) {
        machine.RestoreMake();
        if (!machine.doneItemRoot || !machine.doneItemRoot->instance()) return;
        if (auto* plate = machine.doneItemRoot->instance()->Get<DonePenQuan>()) plate->Reset();
    });
    kit::HearWith(*this, GameEvent::Revive_No_Kao_Hu, &PenQuanMachine::CheckRestoreDoneState);
    kit::HearWith(*this, GameEvent::Revive_No_Abandon, &PenQuanMachine::CheckRestoreDoneState);
    // Both the routines and the movement node have to be stopped, as the node runs its actions
    // apart from the routines.
    kit::HearWith(*this, GameEvent::Game_End, [](PenQuanMachine& machine) {
        machine.StopAllRoutines();
        machine.rollAnimNode->StopAllActions();
        machine.StopSounds();
    });
    kit::OpenPlates({doneItemRoot}, {}, kit::SlotOrder::FromFirst);
    RestoreMake();
}

void PenQuanMachine::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    rollAnimNode->StopAllActions();
    StopSounds();
}

bool PenQuanMachine::RingShown() const { return daoJiShi && daoJiShi->object().activeSelf(); }

void PenQuanMachine::HintSyrup() {
    if (srcTangHintAnim) srcTangHintAnim->Play(1);
}

void PenQuanMachine::ShowInstantEffect() { instantFlash.Show(object(), instantCookEffect); }

// Looped sounds do not end with the routine that started them, so each way out of a run calls
// this. The numbers go back to 0 so that a later call does not use an old one.
void PenQuanMachine::StopSounds() {
    kit::StopSound(meltingAudioIdx);
    kit::StopSound(rollingAudioIdx);
    kit::StopSound(makeBurntAudioIdx);
    meltingAudioIdx = rollingAudioIdx = makeBurntAudioIdx = 0;
}

bool PenQuanMachine::OnNotifyTapSrcTang() {
    // CheckRestoreDoneState reads this, so a fountain that was never used does not start to burn
    // after a revive.
    isMachineStarted = true;
    if (daoJiShi) daoJiShi->Stop();
    using S = PenQuanMakeState;
    if (curState == S::Wait_Fruit || curState == S::Rolling || curState == S::Outing) {
        // A refill sets the count to the maximum and leaves the state alone, so a fruit at work
        // carries on. During Outing it also decides the next state: with servings back,
        // OutingProcess ends in Wait_Fruit instead of Wait_Tang.
        if (curTangCanUseCount < maxTangCanUseCount) {
            curTangCanUseCount = maxTangCanUseCount;
            UpdateTangState();
        }
    } else if (curState == S::Wait_Tang) {
        StartRoutine(MeltingProcess());
    }
    return true;
}

engine::Routine PenQuanMachine::MeltingProcess() {
    curState = PenQuanMakeState::Melting;
    meltingAudioIdx = kit::PlayLooped("audio|zhu_working");
    if (GameLogic::Is(&GameLogic::isInstantMake)) {
        kit::PlayClip(guoAnim, "maochu", {.speed = 29.165f});
        ShowInstantEffect();
        co_await engine::Wait(kInstantSeconds);
    } else {
        // Speed times wait is 5.833 on both paths, 29.165 for 0.2 seconds or about 2.92 for 2
        // seconds, so the clip covers the same stretch however long the melt takes.
        kit::PlayClip(guoAnim, "maochu", {.speed = 5.833f / meltingTime});
        co_await engine::Wait(meltingTime);
    }
    kit::PlayClip(guoAnim, "standby_1", {.loop = true});
    kit::StopSound(meltingAudioIdx);
    meltingAudioIdx = 0;
    // State and servings are set before the hook goes out, so whoever hears it finds a full pot
    // ready for fruit.
    curState = PenQuanMakeState::Wait_Fruit;
    curTangCanUseCount = maxTangCanUseCount;
    kit::Hook("OnPenQuanMeltingDone", *this);
    // A fruit tapped during the melt has waited for this moment and rolls now. One that is still
    // looking for room on the plate is left out, or it would be rolled twice.
    if (kit::Shown(rollingAnim) && curType != 0 && !rollingAnimIsOuting) co_await RollingProcess();
}

bool PenQuanMachine::OnNotifyTapSrcFruit(int fruit) {
    using S = PenQuanMakeState;
    // A second fruit is ignored while curType is set. A fruit chosen during Melting only shows its
    // standby clip, and MeltingProcess starts its roll; in Wait_Fruit the roll starts here.
    if (curType == 0 && fruit >= 1 && fruit <= 3 && (curState == S::Melting || curState == S::Wait_Fruit)) {
        curType = fruit;
        kit::ResetClips(rollingAnim, true);
        kit::PlayClip(rollingAnim, std::string(FruitWord(fruit)) + "_standby");
        if (curState == S::Wait_Fruit) StartRoutine(RollingProcess());
    }
    if (curState == S::Wait_Tang || RingShown()) HintSyrup();
    return true;
}

engine::Routine PenQuanMachine::RollingProcess() {
    curState = PenQuanMakeState::Rolling;
    rollingAudioIdx = kit::PlayLooped("audio|zheng_working");
    // The serving goes at the start, but the pot's picture and the burn countdown wait for
    // UpdateTangState after the roll. A refill during the last serving's roll therefore keeps the
    // countdown from starting.
    --curTangCanUseCount;
    // Fruit 2 with a syrup grade of 2 gives "pingguo2_cooking", so each fruit needs a clip for
    // each grade.
    std::string clip =
        std::string(FruitWord(curType)) + std::to_string(kit::Grade(kPenQuanTang)) + "_cooking";
    kit::PlayClip(rollingAnim, clip, {.speed = 0.667f / rollingTime});
    kit::PlayOnce("audio|s3_xue_gao_zhan_jiang");
    if (!GameLogic::Is(&GameLogic::isInstantMake) && rollingAnim) {
        rollAnimNode->StopAllActions();
        // The fruit goes from x 60 to -20 and back, half the rolling time each way: with 1 second,
        // 0.5 out and 0.5 back. The wait below matches the sum.
        rollingAnim->transform().SetLocalPosition({60, 0, 0});
        rollAnimNode->CombineGameObject(rollingAnim.get());
        rollAnimNode->RunAction(actions::CCSequence::Create(
            std::make_shared<actions::CCMoveTo>(rollingTime * 0.5f, actions::CCPoint(-20, 0)),
            std::make_shared<actions::CCMoveTo>(rollingTime * 0.5f, actions::CCPoint(60, 0))));
        co_await engine::Wait(rollingTime);
    } else {
        ShowInstantEffect();
    }
    kit::StopSound(rollingAudioIdx);
    rollingAudioIdx = 0;
    // This may start the countdown while the fruit still waits for room, which is how the pot can
    // burn during OutingProcess.
    UpdateTangState();
    co_await OutingProcess();
}

void PenQuanMachine::UpdateTangState() {
    kit::PlayClip(guoAnim, SyrupClip(curTangCanUseCount, maxTangCanUseCount), {.loop = true});
    // From here on the pot is empty: unless syrup comes first, KaoHuLe runs after kBurnSeconds.
    if (curTangCanUseCount > 0) return;
    if (daoJiShi) daoJiShi->BurnAfter(kBurnSeconds, *this, &PenQuanMachine::KaoHuLe);
    HintSyrup();
    kit::Hook("OnPenQuanTangUseOut", *this);
}

engine::Routine PenQuanMachine::OutingProcess() {
    if (curState != PenQuanMakeState::Hu) curState = PenQuanMakeState::Outing;
    // A full plate refuses, and the request is repeated every 0.2 seconds. The flag marks the
    // fruit as already rolled for as long as that lasts, so MeltingProcess does not roll it again.
    rollingAnimIsOuting = true;
    while (!ExecHandlers(GameEvent::Request_Out_Pen_Quan, curType)) co_await engine::Wait(kOutRetrySeconds);
    // A pot that burnt while the fruit waited for room stays burnt, to be thrown away.
    if (curState != PenQuanMakeState::Hu)
        curState = curTangCanUseCount > 0 ? PenQuanMakeState::Wait_Fruit : PenQuanMakeState::Wait_Tang;
    rollingAnimIsOuting = false;
    kit::ResetClips(rollingAnim, false);
    curType = 0;
}

bool PenQuanMachine::OnRequestOutPenQuan(int fruit) {
    auto* plate =
        doneItemRoot && doneItemRoot->instance() ? doneItemRoot->instance()->Get<DonePenQuan>() : nullptr;
    if (!plate) return false;
    // The flight starts at the rolling fruit, or at the plate itself when there is no such
    // picture.
    glm::vec3 from = rollingAnim ? rollingAnim->transform().position() : plate->transform().position();
    // False here is what keeps OutingProcess waiting, so the hook below goes out once for each
    // fruit placed.
    if (!plate->AddFruit(fruit, &from)) return false;
    kit::Hook("OnPenQuanChuGuoDone", *plate, &plate->object());
    return true;
}

void PenQuanMachine::KaoHuLe() {
    makeBurntAudioIdx = kit::PlayOnce("audio|bbq_burnt");
    kit::PlayClip(guoAnim, "hu");
    SetShown(smokeHu, true);
    // At most one burnt object exists at a time; hu is that object, and it is what the bin is
    // given on a double tap.
    if (!hu && burntFood) hu = engine::Ref<engine::Object>(&world().Instantiate(*burntFood, &object()));
    // Set before the event below, so a handler that answers at once with a revive finds Hu in
    // CheckRestoreDoneState.
    curState = PenQuanMakeState::Hu;
    if (hu) ExecHandlers(GameEvent::Kao_Hu_Le, hu.get());
}

// An empty or emptying pot points at the syrup; a pot still at work says so;
// one waiting for fruit, or burnt, leaves the tap alone.
void PenQuanMachine::OnTap() {
    if (curState == PenQuanMakeState::Wait_Tang || RingShown())
        HintSyrup();
    else if (curState == PenQuanMakeState::Melting || curState == PenQuanMakeState::Rolling ||
             curState == PenQuanMakeState::Outing)
        busySign.Show(*this, tapItem);
}

void PenQuanMachine::OnDoubleTap() {
    if (curState != PenQuanMakeState::Hu) return;
    if (hu) ExecHandlers(GameEvent::Request_Abandon_Food, hu.get());
    // The burnt object has been handed over with the request, so the reference is dropped first;
    // otherwise RestoreMake would destroy it on its way to the bin.
    hu = {};
    RestoreMake();
}

void PenQuanMachine::RestoreMake() {
    // Routines stop before any field is reset, so none can wake later and write an old state over
    // the empty machine. isMachineStarted is left as it is.
    StopAllRoutines();
    rollAnimNode->StopAllActions();
    if (daoJiShi) daoJiShi->Stop();
    curTangCanUseCount = 0;
    rollingAnimIsOuting = false;
    curState = PenQuanMakeState::Wait_Tang;
    curType = 0;
    SetShown(smokeHu, false);
    if (hu) world().Destroy(*hu);
    hu = {};
    instantFlash.Clear();
    kit::PlayClip(guoAnim, "standby", {.reset = true});
    kit::ResetClips(rollingAnim, false);
    StopSounds();
}

// Brings a burnt pot back to empty after a revive. Unlike RestoreMake it leaves the routines
// running, so a fruit still waiting for room on the plate is not lost.
void PenQuanMachine::CheckRestoreDoneState() {
    if (curState == PenQuanMakeState::Hu) {
        curState = PenQuanMakeState::Wait_Tang;
        SetShown(smokeHu, false);
        if (hu) world().Destroy(*hu);
        hu = {};
        kit::PlayClip(guoAnim, "standby", {.reset = true});
        kit::StopSound(makeBurntAudioIdx);
        makeBurntAudioIdx = 0;
    }
    // Holds for a pot just restored above and for one that was already empty: both get a fresh 9
    // seconds and the hint for syrup.
    if (curState == PenQuanMakeState::Wait_Tang && isMachineStarted && daoJiShi) {
        daoJiShi->BurnAfter(kBurnSeconds, *this, &PenQuanMachine::KaoHuLe);
        HintSyrup();
    }
}

// ---- The plate ----

std::string DonePenQuan::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Pen_Quan); }

// The machine listens for this same event in OnStart; the two must agree for the plate to be
// refilled.
std::string_view DonePenQuan::RefillEvent() const { return GameEvent::Request_Fill_Pen_Quan_Pan; }

// ---- The ordered plate ----

std::string NeedPenQuan::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Pen_Quan); }

int NeedPenQuan::GetFoodPrice() const {
    // The syrup's grade sets the base and each fruit adds 3: two fruits at the first grade cost 3
    // + 3 * 2 = 9.
    return int(kFountainPrice.Now()) + kFountainFruitPrice * int(config.types.size());
}

// ---- The sources ----

DEFINE_COMPONENT(PenQuanMachine);
DEFINE_COMPONENT(DonePenQuan);
DEFINE_COMPONENT(NeedPenQuan);
DEFINE_COMPONENT(SrcPenQuanTang);
DEFINE_COMPONENT(SrcPenQuanT1);
DEFINE_COMPONENT(SrcPenQuanT2);
DEFINE_COMPONENT(SrcPenQuanT3);

}  // namespace shuiguo
