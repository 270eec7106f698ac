/*
 * Runs the drink machines from choosing their art to handing over a filled cup. OnCreate fixes
 * each machine's clip names, cup, pour time and speed, and the two making routines read them
 * later. Making plays the spout and the pour in timed stages, while DoMakeInstant skips them; both
 * end in PutFilledCup, which puts the cup in, marks the machine done and raises the station's
 * hook. RestoreMake and OnGameEnd wind the visuals back from whatever stage the machine had
 * reached.
 */
#include "stores/LengMian/stations/suan_mei_tang.h"

#include "stores/LengMian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace lengmian {
namespace GameEvent = gamecore::GameEvent;

namespace {
constexpr std::string_view kPourSound = "audio|pour_water";
// The cup's filling clip lasts this long at speed 1; it plays over the whole pour.
constexpr float kCupFillClipSeconds = 4.668f;
}  // namespace

// ---- The station ----

kit::StationPlan MakeSuanMeiTang::Describe() const {
    return {.dish = gamecore::FoodType::SuanMeiTang,
            .slotsItem = kSuanMeiTangJi,
            .order = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Suan_Mei_Tang)};
}

void MakeSuanMeiTang::OnGameEnd() {
    // A cooker that is not a MakeSuanMeiTangItem fails the cast and is passed over.
    for (kit::Cooker* machine : Cookers())
        if (auto* drink = dynamic_cast<MakeSuanMeiTangItem*>(machine)) drink->OnGameEnd();
}

// ---- One machine ----

kit::Recipe MakeSuanMeiTangItem::Describe() const {
    return {.cookSeconds = kPourSeconds, .sounds = {.done = "audio|make_drink_done"}};
}

void MakeSuanMeiTangItem::OnCreate() {
    DispenserMachine::OnCreate();
    int machine = kit::Grade(kSuanMeiTangJi);
    int drink = kit::Grade(kSuanMeiTang);
    // The clip set depends on both grades, machine first: machine 3 with drink 2 gives "hu3_2", so
    // the pouring clip is "hu3_2_dao".
    std::string set = "hu" + std::to_string(machine) + "_" + std::to_string(drink);
    chuXianAnimName = set + "_chuxian";
    daoAnimName = set + "_dao";
    xiaoShiAnimName = set + "_xiaoshi";
    beiZiDaoAnimName = drink == 1 ? "bei1_dao" : "dao";
    beiZiDoneAnimName = drink == 1 ? "bei1_standby" : "standby";
    // Grades count from 1 and the list from 0, so drink grade 2 shows entry 1 and hides the
    // others.
    for (size_t i = 0; i < beiZiAnimations.size(); ++i) SetShown(beiZiAnimations[i], int(i) == drink - 1);
    // With a grade outside the list no cup is picked here, and beiZiAnimation keeps the value it
    // had.
    if (drink >= 1 && size_t(drink) <= beiZiAnimations.size())
        beiZiAnimation = beiZiAnimations[size_t(drink - 1)];
    fillAnimTime = kPourSeconds.Now();
    animTimeScale = kDrinkSpeed.Now();
    // Each machine grade's body stands a little differently in its place.
    glm::vec3 at = machine == 3   ? glm::vec3(-10, 0, 0)
                   : machine == 2 ? glm::vec3(-6, 30, 0)
                                  : glm::vec3(0, 5, 0);
    if (jiQiAnimation) jiQiAnimation->transform().SetLocalPosition(at);
}

engine::Routine MakeSuanMeiTangItem::Making() {
    // Dividing the waits by the same factor that speeds the clips keeps them in step: at 2 the
    // spout's clip runs twice as fast and its wait drops from 0.43 to 0.215 seconds. The pour is
    // the exception, as its length is fillAnimTime alone.
    const float s = animTimeScale;
    BeginMaking();
    kit::PlayClip(jiQiAnimation, chuXianAnimName, {.speed = s, .reset = true});
    kit::ResetClips(beiZiAnimation, true);
    co_await engine::Wait(0.43 / s);

    workingSound = kit::PlayOnce(kPourSound);
    kit::PlayClip(jiQiAnimation, daoAnimName, {.loop = true, .speed = 1});
    // The speed stretches or squeezes the clip to end with the pour: a pour of 2.334 seconds would
    // play the 4.668 second clip at speed 2.
    kit::PlayClip(beiZiAnimation, beiZiDaoAnimName,
                  {.speed = kCupFillClipSeconds / fillAnimTime, .reset = true});
    SetShown(shuiLiuParticle, true);
    co_await engine::Wait(fillAnimTime);

    kit::PlayClip(jiQiAnimation, xiaoShiAnimName, {.speed = 2 * s});
    kit::PlayClip(beiZiAnimation, beiZiDoneAnimName, {.speed = 1});
    SetShown(shuiLiuParticle, false);
    co_await engine::Wait(0.22 / s);

    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    PutFilledCup();
}

// The cup is full one frame after the machine was asked.
engine::Routine MakeSuanMeiTangItem::DoMakeInstant() {
    // Both are set before the one-frame wait, so the machine already counts as busy during that
    // frame.
    isCanFill = false;
    curState = kit::CommonMakeState::Making;
    co_await engine::NextFrame();

    ShowInstantEffect();
    kit::PlayOnce(recipe.sounds.done);
    PutFilledCup();
}

// Shared ending of the timed and the instant making. The hook comes last, so its listeners find
// the machine already done, and it is skipped when PutIn gives no cup; the machine is marked done
// either way.
void MakeSuanMeiTangItem::PutFilledCup() {
    engine::Object* cup = PutIn(suanMeiTangTemplate);
    kit::ResetClips(jiQiAnimation, false);
    kit::ResetClips(beiZiAnimation, false);
    MakeDone();
    if (cup) kit::Hook("OnSuanMeiTangDone", *this, cup);
}

// The empty cup stands in the machine again.
void MakeSuanMeiTangItem::RestoreMake() {
    // The cooker's reset, not the dispenser's: that one would play the machine's resting
    // pose, and this machine's clips are wound back to their start below instead.
    Cooker::RestoreMake();  // NOLINT(bugprone-parent-virtual-call)
    kit::ResetClips(jiQiAnimation, false);
    kit::ResetClips(beiZiAnimation, true);
    // A reset can come in mid-pour, before Making reaches the line that hides the stream, so it is
    // hidden here too.
    SetShown(shuiLiuParticle, false);
}

void MakeSuanMeiTangItem::OnGameEnd() {
    Freeze();
    kit::ResetClips(jiQiAnimation, false);
    SetShown(shuiLiuParticle, false);
}

// ---- The cup and the ordered drink ----

std::string DoneSuanMeiTang::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Suan_Mei_Tang);
}

kit::OrderPlan NeedSuanMeiTang::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Suan_Mei_Tang),
            .price = kDrinkPrice,
            .counter = "Make_Many_SuanMeiTang"};
}

DEFINE_COMPONENT(MakeSuanMeiTang);
DEFINE_COMPONENT(MakeSuanMeiTangItem);
DEFINE_COMPONENT(DoneSuanMeiTang);
DEFINE_COMPONENT(NeedSuanMeiTang);

}  // namespace lengmian
