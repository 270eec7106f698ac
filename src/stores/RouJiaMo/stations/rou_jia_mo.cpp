/*
 * Takes a bun from the griddle to a plate and on to the order. A tap on a done bun asks the
 * station over the bus, and the griddle is cleared only if a plate took the bun. Filling and
 * garnish taps then go to the plates directly. A plate keeps no separate state: which of its parts
 * are shown decides what it holds, what it accepts and what options it reports.
 */
#include "stores/RouJiaMo/stations/rou_jia_mo.h"

#include "stores/RouJiaMo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/poses.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace roujiamo {
namespace GameEvent = gamecore::GameEvent;
using kit::Shown;

// ---- The station ----

kit::StationPlan MakeRouJiaMo::Describe() const {
    return {.dish = gamecore::FoodType::RouJiaMo,
            .slotsItem = kMoMoGuo,
            .sourceEvent = std::string(GameEvent::Tap_Src_Mo_Mo),
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kMoMoPan,
            .refillEvent = std::string(GameEvent::Request_Fill_Rou_Jia_Mo_Pan)};
}

void MakeRouJiaMo::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Mo_Mo, &MakeRouJiaMo::OnRequestOutMoMo);
    // AddRouXian refuses a plate without a bare bun, so the filling can only land on one that has
    // it.
    kit::RouteToPlates<DoneRouJiaMo>(*this, doneItemsRoot, GameEvent::Tap_Src_Rou_Xian,
                                     &DoneRouJiaMo::AddRouXian);
    kit::AnswerWith(*this, GameEvent::Tap_Src_Dian_Cai, &MakeRouJiaMo::AddDianCai);
    // The board's fill goes to the stock as well; the station only tells the level.
    kit::HookOn(*this, GameEvent::Request_Fill_Src_Rou_Xian, "OnDuoRouXianDone");
}

bool MakeRouJiaMo::OnRequestOutMoMo() {
    // AddMoMo refuses a plate that holds food, so this finds the first empty one. With none free,
    // the false answer keeps the bun on the griddle.
    if (!kit::FirstPlateThat<DoneRouJiaMo>(doneItemsRoot, &DoneRouJiaMo::AddMoMo)) return false;
    // The level hears of it without the plate.
    StartRoutine(kit::OnChuGuoDone(*this, "OnMoMoChuGuoDone"));
    return true;
}

bool MakeRouJiaMo::AddDianCai() {
    // Filled buns take the garnish first, then bare ones.
    return kit::FirstPlateThat<DoneRouJiaMo>(
               doneItemsRoot, [](DoneRouJiaMo& plate) { return plate.HasFilling() && plate.AddDianCai(); }) ||
           kit::FirstPlateThat<DoneRouJiaMo>(doneItemsRoot, &DoneRouJiaMo::AddDianCai);
}

// ---- One griddle ----

kit::Recipe MakeRouJiaMoItem::Describe() const {
    return {.cookSeconds = kBunSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kFrySounds,
            .doneHook = "OnMoMoKaoDone"};
}

// Only the putting on and the turning are divided by the speed; the two frying halves use cookTime
// as it is. With a cookTime of 7 at speed 1 the waits are 0.6 + 3.5 + 1.267 + 3.5 = 8.867 seconds;
// with 3 at speed 3 they are about 0.2 + 1.5 + 0.42 + 1.5 = 3.62.
engine::Routine MakeRouJiaMoItem::Making() {
    speedScale = kGriddleSpeed.Now();
    // The copy keeps one speed for the whole bun, so the poses and the waits divided by it stay in
    // step across the suspensions.
    const float s = speedScale;
    BeginMaking();
    StartWorkingSound();
    kit::PlayPose(skeletonAnim, fangAnimName, {.speed = s});
    SetShown(smokeMake, true);
    co_await engine::Wait(0.6 / s);

    kit::PlayPose(skeletonAnim, jianAnimName1, {.loop = true, .speed = s});
    co_await engine::Wait(cookTime * 0.5);

    kit::PlayPose(skeletonAnim, fanAnimName, {.speed = s});
    co_await engine::Wait(1.267 / s);

    kit::PlayPose(skeletonAnim, jianAnimName2, {.loop = true, .speed = s});
    co_await engine::Wait(cookTime * 0.5);

    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    kit::PlayPose(skeletonAnim, shuAnimName, {.loop = true});
    MakeDone();
}

// Skips all the waits but ends in the same pose, sound and MakeDone as the normal route, so a tap
// on the bun works alike after either.
engine::Routine MakeRouJiaMoItem::DoMakeInstant() {
    ShowInstantEffect();
    kit::PlayPose(skeletonAnim, shuAnimName, {.loop = true});
    kit::PlayOnce(recipe.sounds.done);
    MakeDone();
    co_return;
}

void MakeRouJiaMoItem::OnKaoHu() {
    Cooker::OnKaoHu();
    kit::PlayPose(skeletonAnim, huAnimName);
}

// A revived bun returns to the done pose; it is not fried again.
void MakeRouJiaMoItem::OnRevived() { kit::PlayPose(skeletonAnim, shuAnimName, {.loop = true}); }

void MakeRouJiaMoItem::OnTapDone() {
    // Clearing without a yes from the station would lose a bun that no plate has taken.
    if (ExecHandlers(GameEvent::Request_Out_Mo_Mo)) RestoreMake();
}

void MakeRouJiaMoItem::RestoreMake() {
    Cooker::RestoreMake();
    kit::ResetPose(skeletonAnim);
}

// ---- One plate ----

std::string DoneRouJiaMo::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Rou_Jia_Mo);
}

void DoneRouJiaMo::Reset() {
    HeldPlate::Reset();
    // HasFood, IsWhole and GetConfig read these parts, so one left shown would make the cleared
    // plate count as full, filled or garnished.
    for (auto* part : {&moMo, &moMoRouXian, &dianCai, &doneSmoke}) SetShown(*part, false);
}

RouJiaMoConfig DoneRouJiaMo::GetConfig() const { return {Shown(dianCai)}; }

bool DoneRouJiaMo::IsWhole() const { return Shown(moMoRouXian); }

// Both parts are asked, as filling a bun hides the bare one and shows the filled one.
bool DoneRouJiaMo::HasFood() const { return Shown(moMo) || Shown(moMoRouXian); }

bool DoneRouJiaMo::AddMoMo() {
    if (HasFood()) return false;
    SetShown(doneSmoke, true);
    Land(moMo);
    return true;
}

bool DoneRouJiaMo::AddRouXian() {
    // The bare bun is hidden once filled, so this also refuses a second filling.
    if (!Shown(moMo)) return false;
    SetShown(moMo, false);
    Land(moMoRouXian);
    // The hook needs the station, so a plate outside one takes its filling without telling the
    // level.
    if (auto* station = object().GetInParent<MakeRouJiaMo>())
        kit::Hook("OnRouXianAddDone", *station, &object());
    return true;
}

// ---- The ordered bun ----

float NeedRouJiaMo::DishPrice() const { return kBunPrice.Now(); }

std::vector<kit::MarkedOption> NeedRouJiaMo::Marks() const {
    // Here dianCai is the mark on the order, not the garnish on a plate.
    return {{config.haveDianCai, &dianCai, kGarnishPrice.Now()}};
}

std::string NeedRouJiaMo::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_Rou_Jia_Mo);
}

DEFINE_COMPONENT(MakeRouJiaMo);
DEFINE_COMPONENT(MakeRouJiaMoItem);
DEFINE_COMPONENT(DoneRouJiaMo);
DEFINE_COMPONENT(NeedRouJiaMo);
DEFINE_COMPONENT(SrcMoMo);
DEFINE_COMPONENT(SrcMoMoDianCai);

}  // namespace roujiamo
