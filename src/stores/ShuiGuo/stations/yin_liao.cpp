/*
 * Runs the drink from machine to customer. A machine's routine shows the pouring, waits, then puts
 * a cup made from donePrefab in place and reports it to the station's hook. The station answers
 * topping taps by looking through the cups under itemRoots, and the cup and the order share one
 * send event, which is how a finished drink meets its customer. The bin at the end is separate and
 * just moves its picture.
 */
#include "stores/ShuiGuo/stations/yin_liao.h"

#include "stores/ShuiGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/shown.h"
#include "engine/scene/transform.h"

#include <string>

namespace shuiguo {
namespace GameEvent = gamecore::GameEvent;

// ---- The station ----

kit::StationPlan MakeYinLiaoS5::Describe() const {
    return {.dish = gamecore::FoodType::YinLiaoS5,
            .slotsItem = kYinLiaoS5Ji,
            .hideWhenClosed = true,
            .refillEvent = std::string(GameEvent::Request_Make_YinLiaoS5)};
}

std::string_view MakeYinLiaoS5::ToppingEvent() const { return GameEvent::Tap_Src_YinLiaoS5_P1; }

bool MakeYinLiaoS5::OnTapSrcP1() { return kit::TopFirst<DoneYinLiaoS5>(itemRoots, &DoneYinLiaoS5::AddP1); }

// ---- A machine ----

namespace {
constexpr float kInstantPourSeconds = 0.2f;
}  // namespace

kit::Recipe MakeYinLiaoS5Item::Describe() const {
    return {.cookSeconds = kDrinkSeconds,
            .sounds = {.working = "audio|shala_working", .done = "audio|shala_done"},
            .instantSeconds = kInstantPourSeconds};
}

engine::Routine MakeYinLiaoS5Item::Making() {
    BeginMaking();
    ShowPouring(true);
    StartWorkingSound();
    co_await engine::Wait(cookTime);
    PourDone();
}

engine::Routine MakeYinLiaoS5Item::DoMakeInstant() {
    BeginMaking();
    ShowPouring(true, kit::kInstantClipSpeed);
    StartWorkingSound();
    ShowInstantEffect();
    // The wait comes from the recipe, and the constant stands in if the recipe names no instant
    // time; Describe gives the same 0.2 s.
    co_await engine::Wait(recipe.instantSeconds.value_or(kInstantPourSeconds));
    PourDone();
}

// Both routines end here, so a normal and an instant pour finish alike. The working sound and clip
// stop first, then the cup appears and MakeDone runs. The hook comes last, so the level hears of
// the drink once the machine is done, and it is skipped when PutIn gave no cup.
void MakeYinLiaoS5Item::PourDone() {
    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    ShowPouring(false);
    engine::Object* drink = PutIn(donePrefab);
    if (doneAnim) doneAnim->Play(1);
    MakeDone();
    if (drink) kit::HookFromPart<MakeYinLiaoS5>("OnYinLiaoS5Done", *this, drink);
}

void MakeYinLiaoS5Item::ShowPouring(bool pouring, float speed) {
    SetShown(snowAnim, pouring);
    // The cooking clip is named after the machine's grade, so grade 2 plays "lv2_cooking"; a new
    // grade needs a clip of that name.
    if (pouring)
        kit::PlayClip(jiQiAnimation, "lv" + std::to_string(kit::Grade(kYinLiaoS5)) + "_cooking",
                      {.loop = true, .speed = speed});
    else
        kit::PlayClip(jiQiAnimation, "standby", {.reset = true});
}

// The ice swirl goes with every reset, as the pouring does.
void MakeYinLiaoS5Item::RestoreMake() {
    DispenserMachine::RestoreMake();
    SetShown(snowAnim, false);
}

// ---- The drink ----

std::string DoneYinLiaoS5::GetSendFoodNotifyID() const {
    return std::string(GameEvent::Request_Send_YinLiaoS5);
}

// ---- The ordered drink ----

kit::ToppingOrder NeedYinLiaoS5::Describe() const {
    return {.sendEvent = GameEvent::Request_Send_YinLiaoS5,
            .price = kDrinkPrice.Now(),
            .toppingPrice = kDrinkToppingPrice};
}

// ---- The bin ----

void PosChangeLaJiTong::OnOpen() {
    LaJiTong::OnOpen();
    // The picture's x and y come from openPos and its z is set to 0. Without a target the base
    // class still handles the lid.
    if (target) target->transform().SetLocalPosition({openPos, 0});
}

void PosChangeLaJiTong::OnClose() {
    LaJiTong::OnClose();
    if (target) target->transform().SetLocalPosition({closePos, 0});
}

DEFINE_COMPONENT(MakeYinLiaoS5);
DEFINE_COMPONENT(MakeYinLiaoS5Item);
DEFINE_COMPONENT(DoneYinLiaoS5);
DEFINE_COMPONENT(NeedYinLiaoS5);
DEFINE_COMPONENT(SrcYinLiaoS5P1);
DEFINE_COMPONENT(PosChangeLaJiTong);

}  // namespace shuiguo
