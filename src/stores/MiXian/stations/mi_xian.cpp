/*
 * Runs the rice noodles from the tap on their source to the finished bowl. A source tap starts a
 * free strainer, whose Making routine dips, boils and lifts; a tap on the cooked strainer raises
 * Request_Out_Mi_Xian with the strainer as payload, and the station looks for a bowl. The strainer
 * empties itself only after that request is answered with true. A bowl keeps its state in which of
 * its parts are shown, and Landed swaps noodles and topping for one joint part once both are in.
 * The strainers share one pot, whose clip follows isInZhuMian.
 */
#include "stores/MiXian/stations/mi_xian.h"

#include "stores/MiXian/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"

#include "actions/motion_actions.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

namespace mixian {
namespace GameEvent = gamecore::GameEvent;
using kit::Shown;

namespace {

constexpr float kSplashSeconds = 0.4f;
// The pot's clips loop, each from the setup pose.
constexpr kit::ClipPlay kPotPlay{.loop = true, .reset = true};

// The initialiser registers the step condition as a side effect of static initialisation; the bool
// exists just to give the lambda something to initialise.
[[maybe_unused]] const bool registered = [] {
    // The topping step is for a bowl that got its noodles first.
    gamecore::RegisterStepCondition("bowlWithoutTopping", [](engine::Component*, engine::Object* bowl) {
        // The test holds until noodles and topping are both in. A null object, or one without
        // DoneMiXian, fails it.
        auto* done = bowl ? bowl->Get<DoneMiXian>() : nullptr;
        return done && !done->IsWhole();
    });
    return true;
}();

}  // namespace

// ---- The station ----

kit::StationPlan MakeMiXian::Describe() const {
    return {.dish = gamecore::FoodType::MiXian,
            .slotsItem = kMiXianGuo,
            .sourceEvent = std::string(GameEvent::Tap_Mi_Xian),
            .plates = &doneItemsRoot,
            .platesItem = kMiXianWan,
            .refillEvent = std::string(GameEvent::Request_Fill_Mi_Xian_Wan)};
}

void MakeMiXian::OnCreate() {
    Station::OnCreate();
    int grade = kit::Grade(kMiXianGuo);
    // Grades other than 2 and 3 fall back to the first set. Grade 2 gives "zhumian2" for boiling
    // and "zhumian2_standby" for standing. OnStart plays the standing name, so both must be set by
    // then.
    std::string set = grade == 3 ? "zhumian3" : grade == 2 ? "zhumian2" : "zhumian1";
    guoZhuMianAnimName = set;
    guoStaticAnimName = set + "_standby";
}

void MakeMiXian::OnStart() {
    Station::OnStart();
    engine::Ref<MakeMiXian> self(this);
    kit::AnswerWith(*this, GameEvent::Tap_Mi_Xian_Jiao_Tou, &MakeMiXian::OnNotifyTapJiaoTouSrc);
    kit::AnswerWith(*this, GameEvent::Tap_Mi_Xian_Cai, &MakeMiXian::OnNotifyTapCaiSrc);
    kit::AnswerWith(*this, GameEvent::Tap_Mi_Xian_Dan, &MakeMiXian::OnNotifyTapDanSrc);
    AddHandler(GameEvent::Request_Out_Mi_Xian, [self](const gamecore::EventPayload& payload) {
        // Given an address, any_cast yields null on a payload of another type instead of throwing.
        // The type must match exactly, so the sender has to pass a MakeMiXianItem*, as OnTapDone
        // does with this.
        auto* cooker = std::any_cast<MakeMiXianItem*>(&payload);
        return self && cooker && *cooker && self->OnRequestOutMiXian(**cooker);
    });
    kit::PlayPose(guoZhuMianAnim, guoStaticAnimName, kPotPlay);
}

void MakeMiXian::OnSourceTap() {
    // The strainer is started before the flag is looked at, so a second tap still fills a second
    // strainer. The early return then keeps the boiling clip from jumping back to its start, since
    // kPotPlay resets the pose.
    if (!StartFirstFree() || isInZhuMian) return;
    isInZhuMian = true;
    kit::PlayPose(guoZhuMianAnim, guoZhuMianAnimName, kPotPlay);
}

// The lambda tests the bowl before AddJiaoTou changes it, so the first pass skips empty bowls.
// With an empty bowl first and a noodle bowl second, the topping completes the second; with empty
// bowls alone, the second pass takes the first.
bool MakeMiXian::OnNotifyTapJiaoTouSrc() {
    // Topping goes to a bowl of noodles still without it, else to the first that takes it.
    return kit::FirstPlateThat<DoneMiXian>(
               doneItemsRoot,
               [](DoneMiXian& bowl) { return bowl.IsHaveMianNoTang() && bowl.AddJiaoTou(); }) ||
           kit::FirstPlateThat<DoneMiXian>(doneItemsRoot, &DoneMiXian::AddJiaoTou);
}

bool MakeMiXian::OnNotifyTapCaiSrc() {
    return kit::FirstPlateThat<DoneMiXian>(doneItemsRoot, &DoneMiXian::AddQingCai) != nullptr;
}

bool MakeMiXian::OnNotifyTapDanSrc() {
    return kit::FirstPlateThat<DoneMiXian>(doneItemsRoot, &DoneMiXian::AddJiDan) != nullptr;
}

bool MakeMiXian::OnRequestOutMiXian(MakeMiXianItem& cooker) {
    // Noodles go to a bowl that waits with topping alone before an empty one.
    DoneMiXian* taken = kit::FirstPlateThat<DoneMiXian>(
        doneItemsRoot, [](DoneMiXian& bowl) { return bowl.IsHaveTangNoMian() && bowl.AddMiXian(); });
    if (!taken) taken = kit::FirstPlateThat<DoneMiXian>(doneItemsRoot, &DoneMiXian::AddMiXian);
    if (!taken) return false;
    OnMiXianChuGuo(cooker, *taken);
    return true;
}

// The pot goes back to standing when no other strainer is in use. The emptied one is left out by
// address because its RestoreMake runs after this call, so it still counts as filled here. With
// two strainers in use, lifting the first keeps the pot boiling.
void MakeMiXian::OnMiXianChuGuo(const MakeMiXianItem& emptied, DoneMiXian& bowl) {
    bool busy = false;
    for (kit::Cooker* cooker : Cookers())
        if (cooker != &emptied && !cooker->isCanFill) busy = true;
    if (!busy) {
        kit::PlayPose(guoZhuMianAnim, guoStaticAnimName, kPotPlay);
        isInZhuMian = false;
    }
    // When the noodles complete a bowl that waited with topping, OnBowlWhole has already run
    // inside AddMiXian, so the level hears OnMiXianJiaoTouDone before this hook.
    kit::Hook("OnMiXianChuGuoDone", *this, &bowl.object());
}

void MakeMiXian::OnBowlWhole(DoneMiXian& bowl) { kit::Hook("OnMiXianJiaoTouDone", *this, &bowl.object()); }

// ---- One strainer ----

kit::Recipe MakeMiXianItem::Describe() const {
    return {.cookSeconds = kNoodleSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kPotSounds,
            .doneHook = "OnMiXianZhuDone"};
}

void MakeMiXianItem::OnStart() {
    Cooker::OnStart();
    skeletonTimeScale = kStrainerSpeed.Now();
    actionNode = std::make_unique<actions::CCNode>();
    if (louAnim) actionNode->CombineGameObject(louAnim.get());
}

void MakeMiXianItem::MoveStrainer(float y) {
    if (!actionNode || !louAnim) return;
    // A dip or lift still under way is dropped first, so two moves never pull the strainer at
    // once. The target is an absolute height, reached in 0.2 seconds whatever skeletonTimeScale
    // is.
    actionNode->StopAllActions();
    actionNode->RunAction(std::make_shared<actions::CCMoveTo>(0.2f, actions::CCPoint(0, y)));
}

engine::Routine MakeMiXianItem::Making() {
    BeginMaking();
    StartWorkingSound();
    MoveStrainer(-10);
    kit::PlayPose(louAnim, "fangmian", {.speed = skeletonTimeScale});
    // The wait shrinks with the clip's speed so that boiling starts as the clip's share ends: at a
    // scale of 2 it lasts 0.165 seconds. cookTime below is not divided by the scale.
    co_await engine::Wait(0.33 / skeletonTimeScale);

    kit::PlayPose(louAnim, "zhu", {.loop = true});
    co_await engine::Wait(cookTime);

    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    MoveStrainer(0);
    kit::PlayPose(louAnim, "lao", {.speed = skeletonTimeScale});
    co_await engine::Wait(0.4 / skeletonTimeScale);

    MakeDone();
}

// Skips the dip and the boil, so the strainer is not moved. With nothing to await, co_return is
// what makes this body a coroutine.
engine::Routine MakeMiXianItem::DoMakeInstant() {
    ShowInstantEffect();
    kit::PlayOnce(recipe.sounds.done);
    kit::PlayPose(louAnim, "lao", {.speed = skeletonTimeScale});
    MakeDone();
    co_return;
}

void MakeMiXianItem::OnKaoHu() {
    Cooker::OnKaoHu();
    kit::PlayPose(louAnim, "zhuhu");
}

void MakeMiXianItem::OnRevived() { kit::PlayPose(louAnim, "lao", {.speed = skeletonTimeScale}); }

void MakeMiXianItem::OnTapDone() {
    // Without a bowl that takes the noodles the request fails, and they stay in the strainer for a
    // later tap.
    if (ExecHandlers(GameEvent::Request_Out_Mi_Xian, this)) RestoreMake();
}

void MakeMiXianItem::RestoreMake() {
    Cooker::RestoreMake();
    // The move must stop before the position is set, or a lift in progress would carry the
    // strainer away from its resting place again.
    if (actionNode) actionNode->StopAllActions();
    if (louAnim) louAnim->transform().SetLocalPosition({0, 0, 0});
    kit::ResetPose(louAnim);
}

void MakeMiXianItem::OnDestroy() {
    Cooker::OnDestroy();
    if (actionNode) actionNode->StopAllActions();
}

// ---- One bowl ----

std::string DoneMiXian::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Mi_Xian); }

void DoneMiXian::Reset() {
    HeldPlate::Reset();
    for (auto* part : {&miXian, &jiaoTou, &miXianAndJiaoTou, &qingCai, &jiDan, &smokeDone})
        SetShown(*part, false);
}

// The options are read from what is shown, so hiding or showing greens or egg also changes what
// the bowl counts as when it is compared with an order.
MiXianConfig DoneMiXian::GetConfig() const { return {Shown(qingCai), Shown(jiDan)}; }

bool DoneMiXian::IsWhole() const { return Shown(miXianAndJiaoTou); }

// Both parts are asked because a whole bowl no longer shows miXian by itself.
bool DoneMiXian::HasFood() const { return Shown(miXian) || Shown(miXianAndJiaoTou); }

bool DoneMiXian::IsHaveMianNoTang() const { return Shown(miXian) && !Shown(jiaoTou); }

bool DoneMiXian::IsHaveTangNoMian() const { return Shown(jiaoTou) && !Shown(miXian); }

// The part that was waiting is hidden and the joint one shown; the part just landed is never shown
// in that case. For topping landing on noodles, alone is jiaoTou and other is miXian. So of the
// three food parts one at most is visible, which the tests above rely on.
void DoneMiXian::Landed(const engine::Ref<engine::Object>& alone, const engine::Ref<engine::Object>& other) {
    PlayNormalAddAnim();
    if (Shown(other)) {
        SetShown(miXianAndJiaoTou, true);
        SetShown(other, false);
        if (auto* station = object().GetInParent<MakeMiXian>()) station->OnBowlWhole(*this);
    } else {
        SetShown(alone, true);
    }
    SetShown(smokeDone, true);
    Splash();
    kit::PlayOnce("audio|add_pei_liao");
}

bool DoneMiXian::AddMiXian() {
    if (HasFood()) return false;
    Landed(miXian, jiaoTou);
    return true;
}

bool DoneMiXian::AddJiaoTou() {
    if (Shown(jiaoTou) || Shown(miXianAndJiaoTou)) return false;
    Landed(jiaoTou, miXian);
    return true;
}

void DoneMiXian::Splash() {
    kit::PlayPose(jiaoTouFeiAnim, "fangmian", {.reset = true});
    // The delayed call captures its own Ref to the splash object and not the bowl.
    engine::Ref<engine::Object> splash = jiaoTouFeiAnim;
    Invoke(kSplashSeconds, [splash] { kit::ShowPose(splash, ""); });
}

// ---- The ordered bowl ----

float NeedMiXian::DishPrice() const { return kNoodlePrice.Now(); }

std::vector<kit::MarkedOption> NeedMiXian::Marks() const {
    return {{config.haveCai, &qingCai, kGreensPrice.Now()}, {config.haveDan, &jiDan, kEggPrice.Now()}};
}

std::string NeedMiXian::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Mi_Xian); }

DEFINE_COMPONENT(MakeMiXian);
DEFINE_COMPONENT(MakeMiXianItem);
DEFINE_COMPONENT(DoneMiXian);
DEFINE_COMPONENT(NeedMiXian);
DEFINE_COMPONENT(SrcMiXian);
DEFINE_COMPONENT(SrcMiXianJiaoTou);
DEFINE_COMPONENT(SrcMiXianCai);
DEFINE_COMPONENT(SrcMiXianDan);

}  // namespace mixian
