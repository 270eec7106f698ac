/*
 * Runs the batter pot, the cart and the plates as a chain in which a portion moves on only when
 * the next stage accepts it. BatchDone stocks the pot's queue of clip names, one per portion;
 * after a tap the pot's OutingProcess offers them through Request_Out_Tao_Pian_Mi_Hu, and the cart
 * accepts while its state is Reset. The cart's own OutingProcess then offers the slices through
 * Request_Out_Tao_Pian, which MakeTaoPian answers by filling a plate. A false answer means busy,
 * so both loops ask again, and full plates hold up the cart and, through it, the pot.
 */
#include "stores/LvDouGao/stations/tao_pian.h"

#include "stores/LvDouGao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/touchable.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace lvdougao {
using gameplay::GameLogic;
namespace {

// The pot and the cart ask again this often while the next one is busy.
constexpr float kPollSeconds = 0.5f;
// A batch's lid settles this long before the steam rises.
constexpr float kLidSeconds = 0.2f, kSteamDelay = 0.8f;
// A tutorial's batch and slicing take this long, whatever the grade.
constexpr float kGuideSeconds = 3;

// The clip-name prefix for the item's grade, for example "lv2" at grade 2.
std::string Set(UpgradeItem item) { return "lv" + kit::GradeDigit(item); }

}  // namespace

// ---- The station ----

kit::StationPlan MakeTaoPian::Describe() const {
    return {.dish = gamecore::FoodType::TaoPian,
            .order = kit::SlotOrder::FromFirst,
            .sourceEvent = std::string(GameEvent::Tap_Src_Tao_Pian),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kTaoPianGuo,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Tao_Pian_Pan)};
}

void MakeTaoPian::OnCreate() {
    Station::OnCreate();
    SetShown(guoLock, !isOpen());
}

void MakeTaoPian::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Tao_Pian, &MakeTaoPian::OnRequestOutTaoPian);
}

bool MakeTaoPian::OnRequestOutTaoPian() {
    return kit::EmptyOntoPlate<DoneTaoPian>(*this, doneItemsRoot, &DoneTaoPian::AddTaoPian,
                                            "OnTaoPianChuGuoDone");
}

// ---- The batter pot ----

kit::Recipe TaoPianMiHuGuo::Describe() const {
    return {.cookSeconds = kBatterSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = {.begin = "audio|zheng_begin",
                       .working = "audio|zheng_working",
                       .done = "audio|zheng_done",
                       .burnt = "audio|bbq_burnt"},
            .doneHook = "OnTaoPianMiHuDone"};
}

void TaoPianMiHuGuo::OnCreate() {
    Cooker::OnCreate();
    std::string set = Set(kTaoPianGuo);
    standbyName = set + "_standby_kong";
    cookingPreName = set + "_cooking_pre";
    cookingName = set + "_cooking";
    doneName = set + "_done";
    huName = set + "_hu";
    int count = int(kBatterPortions.Now());
    fullDoneNameList.clear();
    // A one-portion pot has a single clip without a number. With more, the number rises as
    // portions leave: at three, _1 goes with all three waiting and _3 with the last one.
    if (count == 1) fullDoneNameList.push_back(set + "_standby_done");
    for (int i = 1; count > 1 && i <= count; ++i)
        fullDoneNameList.push_back(set + "_standby_done_" + std::to_string(i));
}

engine::Routine TaoPianMiHuGuo::Making() {
    BeginMaking();
    SetShown(batter, true);
    kit::PlayClip(skeletonAnim, cookingPreName);
    kit::QueueClip(skeletonAnim, cookingName, true);
    co_await engine::Wait(kLidSeconds);
    co_await engine::Wait(kSteamDelay);
    SetShown(smokeMake, true);
    StartWorkingSound();
    // The flag is first read here, a second after the start, so setting it during the two waits
    // above still counts. The steam delay is already spent and is taken off: a tutorial batch
    // lasts 0.2 + 0.8 + 2.2 = 3.2 seconds.
    float steaming = isAccelerateForGuide ? kGuideSeconds : cookTime;
    co_await engine::Wait(steaming - kSteamDelay);
    isAccelerateForGuide = false;
    BatchDone();
}

// The instant-cook prop skips the steaming, and with it the steam and its sound.
engine::Routine TaoPianMiHuGuo::DoMakeInstant() {
    BeginMaking();
    SetShown(batter, true);
    kit::PlayClip(skeletonAnim, cookingPreName);
    co_await engine::Wait(kLidSeconds);
    ShowInstantEffect();
    BatchDone();
}

void TaoPianMiHuGuo::BatchDone() {
    // Copied, so that handing out portions leaves the full list intact for the next batch.
    curDoneNameList.assign(fullDoneNameList.begin(), fullDoneNameList.end());
    SetShown(batter, false);
    ShowPortions();
    kit::PlayClip(skeletonAnim, doneName, {.loop = true});
    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    MakeDone();
}

void TaoPianMiHuGuo::ShowPortions() {
    // The last pictures go first: with two of three portions left, 0 and 1 stay visible. An empty
    // queue hides them all.
    for (size_t i = 0; i < portions.size(); ++i) SetShown(portions[i], i < curDoneNameList.size());
}

void TaoPianMiHuGuo::OnKaoHu() {
    Cooker::OnKaoHu();
    kit::PlayClip(skeletonAnim, huName);
}

void TaoPianMiHuGuo::OnTapDone() {
    // A second tap would start another OutingProcess on the same queue.
    if (isOuting) return;
    isOuting = true;
    // Without this the pot could burn while its portions wait for the cart.
    if (daoJiShi) daoJiShi->Stop();
    StartRoutine(OutingProcess());
}

// Hands the portions to the cart one by one, asking again while it slices.
engine::Routine TaoPianMiHuGuo::OutingProcess() {
    while (true) {
        // A portion leaves the queue only after the cart has accepted it, so a busy cart loses
        // nothing. The empty test comes first so that an empty pot makes no offer.
        if (!curDoneNameList.empty() && ExecHandlers(GameEvent::Request_Out_Tao_Pian_Mi_Hu)) {
            curDoneNameList.pop_front();
            ShowPortions();
        }
        // Tested before front() below, which needs a non-empty queue. It also frees the pot as
        // soon as the last portion goes, without another wait.
        if (curDoneNameList.empty()) {
            RestoreMake();
            co_return;
        }
        kit::PlayClip(skeletonAnim, curDoneNameList.front());
        co_await engine::Wait(kPollSeconds);
    }
}

// A pot handing out its portions cannot have burnt, and keeps on.
void TaoPianMiHuGuo::Revive() {
    if (!isOuting) Cooker::Revive();
}

void TaoPianMiHuGuo::OnRevived() {
    // OnKaoHu above leaves the queue alone, so the portions still in it decide which pictures and
    // clip replace the burnt look.
    ShowPortions();
    if (!curDoneNameList.empty()) kit::PlayClip(skeletonAnim, curDoneNameList.front());
}

void TaoPianMiHuGuo::RestoreMake() {
    Cooker::RestoreMake();
    isOuting = false;
    // Must come before ShowPortions, which hides the pictures by the queue's size.
    curDoneNameList.clear();
    SetShown(batter, false);
    ShowPortions();
    kit::ResetClips(skeletonAnim);
    kit::PlayClip(skeletonAnim, standbyName);
}

// ---- The cart ----

void TaoPianChe::OnCreate() {
    std::string set = Set(kTaoPianChe);
    // Two grades shape the names: the cart's picks the prefix, the source's the last letter. Cart
    // grade 2 with source grade 3 cooks with "lv2_cooking_c"; the empty standby clip has no
    // letter.
    int src = kit::Grade(kTaoPianSrc);
    std::string look = src == 3 ? "c" : src == 2 ? "b" : "a";
    cookTime = kSliceSeconds.Now();
    speedScale = kCartSpeed.Now();
    audioInterval = kChopSeconds.Now();
    standbyName = set + "_standby";
    cookingName = set + "_cooking_" + look;
    doneName = set + "_standby_man_" + look;
}

void TaoPianChe::OnStart() {
    engine::Ref<TaoPianChe> self(this);
    kit::AnswerWith(*this, GameEvent::Request_Out_Tao_Pian_Mi_Hu, &TaoPianChe::OnRequestChe);
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &TaoPianChe::ResetState);
    // Stops the routines and the looped sound but, unlike ResetState, leaves the pose and curState
    // as they were. The handler checks self because the cart may be gone when the event comes.
    AddHandler(GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (!self) return false;
        self->StopAllRoutines();
        kit::StopSound(self->makeWorkingAudioIdx_);
        return false;
    });
    ResetState();
}

bool TaoPianChe::OnRequestChe() {
    // Refuses while slicing and also while finished slices wait for a plate. The pot drops its
    // portion on true, so true may be returned only when slicing starts.
    if (curState != TaoPianCheState::Reset) return false;
    StartRoutine(DoMake());
    return true;
}

engine::Routine TaoPianChe::DoMake() {
    curState = TaoPianCheState::Making;
    kit::PlayOnce("audio|shala_begin");
    makeWorkingAudioIdx_ = kit::PlayLooped("audio|shala_working");
    // speedScale changes only how fast the clip plays; the slicing time below comes from cookTime.
    kit::PlayClip(skeletonAnim, cookingName, {.loop = true, .speed = speedScale});
    if (GameLogic::Is(&GameLogic::isInstantMake)) {
        // Kept in instantEffect_ so that ResetState can destroy it.
        if (instantCookEffect)
            instantEffect_ = engine::Ref<engine::Object>(world().Instantiate(*instantCookEffect, &object()));
        co_await engine::Wait(0.2);
    } else {
        StartAudioProcess();
        co_await engine::Wait(isAccelerateForGuide ? kGuideSeconds : cookTime);
        isAccelerateForGuide = false;
    }
    // Speed goes back to 1 here, as the slicing clip ran at speedScale.
    kit::PlayClip(skeletonAnim, doneName, {.speed = 1});
    kit::StopSound(makeWorkingAudioIdx_);
    // Cleared so that a later ResetState does not pass on the id of a sound already stopped.
    makeWorkingAudioIdx_ = 0;
    kit::PlayOnce("audio|shala_done");
    curState = TaoPianCheState::Outing;
    StopAudioProcess();
    StartRoutine(OutingProcess());
}

engine::Routine TaoPianChe::OutingProcess() {
    while (!ExecHandlers(GameEvent::Request_Out_Tao_Pian)) co_await engine::Wait(kPollSeconds);
    // Stops all the cart's routines, this one included, so it has to stay the last step.
    ResetState();
}

void TaoPianChe::StartAudioProcess() {
    // Ends any earlier loop first, so two chopping loops never overlap.
    StopAudioProcess();
    audioRoutine_ = StartRoutine(AudioProcess());
}

void TaoPianChe::StopAudioProcess() {
    StopRoutine(audioRoutine_);
    audioRoutine_ = {};
}

engine::Routine TaoPianChe::AudioProcess() {
    // Has no end of its own: it runs until StopAudioProcess or StopAllRoutines.
    while (true) {
        kit::PlayOnce("audio|qie_cai");
        co_await engine::Wait(audioInterval);
    }
}

void TaoPianChe::ResetState() {
    // Drops whatever the cart is slicing or holding. This also ends the chopping loop, so only its
    // handle is left to clear.
    StopAllRoutines();
    audioRoutine_ = {};
    kit::StopSound(makeWorkingAudioIdx_);
    makeWorkingAudioIdx_ = 0;
    if (instantEffect_) world().Destroy(*instantEffect_);
    instantEffect_ = {};
    curState = TaoPianCheState::Reset;
    kit::ResetClips(skeletonAnim);
    kit::PlayClip(skeletonAnim, standbyName);
}

// ---- One plate ----

void DoneTaoPian::OnStart() {
    FoodPlate::OnStart();
    kit::SetTouchable(tapImage, HasFood());
}

bool DoneTaoPian::AddTaoPian() {
    // A plate that refuses the food keeps its touch state, and the false travels back to the cart,
    // which asks again.
    if (!LandFood()) return false;
    kit::SetTouchable(tapImage, true);
    return true;
}

void DoneTaoPian::Reset() {
    FoodPlate::Reset();
    kit::SetTouchable(tapImage, false);
}

DEFINE_COMPONENT(MakeTaoPian);
DEFINE_COMPONENT(TaoPianMiHuGuo);
DEFINE_COMPONENT(TaoPianChe);
DEFINE_COMPONENT(DoneTaoPian);
DEFINE_COMPONENT(NeedTaoPian);
DEFINE_COMPONENT(SrcTaoPian);

}  // namespace lvdougao
