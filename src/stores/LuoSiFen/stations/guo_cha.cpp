/*
 * Pours a fruit tea in its cup place and carries it through to the order. The station plan ties
 * the places to the machine's item and to the refill request. Each place runs one routine for both
 * timed and instant teas: it plays the lead-in and the stream, puts the finished tea in from its
 * template, ends the making and only then calls the station's hook. The finished tea and the
 * ordered one name the same send event, so a change to one must be made to the other.
 */
#include "stores/LuoSiFen/stations/guo_cha.h"

#include "stores/LuoSiFen/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace luosifen {
namespace GameEvent = gamecore::GameEvent;

// The cup's fill clip lasts this long at speed 1, and is stretched over the pour.
constexpr float kCupClipSeconds = 2.667f;

// ---- The station ----

kit::StationPlan MakeGuoCha::Describe() const {
    return {.dish = gamecore::FoodType::GuoCha,
            .slotsItem = kGuoChaGuo,
            .hideWhenClosed = true,
            .refillEvent = std::string(GameEvent::Request_Fill_Guo_Cha)};
}

std::string_view MakeGuoCha::ToppingEvent() const { return GameEvent::Tap_Src_Guo_Cha_P1; }

bool MakeGuoCha::AddP1() { return kit::TopFirst<DoneGuoCha>(itemRoots, &DoneGuoCha::AddP1); }

// ---- One cup place ----

kit::Recipe MakeGuoChaItem::Describe() const { return {.cookSeconds = kGuoChaSeconds}; }

void MakeGuoChaItem::OnCreate() {
    // The cup's clips follow the grade of the tea, not of the machine: at tea grade 2 they are
    // "standby_2" and "cooking_2". They are named before the base runs, so a ShowPouring from
    // there on finds them set.
    std::string digit = kit::GradeDigit(kGuoCha);
    beiZiStandbyAnimName = "standby_" + digit;
    beiZiDaoAnimName = "cooking_" + digit;
    DispenserMachine::OnCreate();
}

engine::Routine MakeGuoChaItem::Pour(bool instant) {
    BeginMaking();
    float speed = kGuoChaSpeed.Now();
    float entry = kTeaEntrySeconds / speed;
    kit::PlayClip(jiQiAnimation, "cooking_pre", {.speed = speed, .reset = true});
    kit::QueueClip(jiQiAnimation, "cooking", true);
    co_await engine::Wait(entry);

    workingSound = kit::PlayOnce("audio|pour_water");
    SetShown(teaRising, true);
    kit::PlayClip(beiZiAnim, beiZiDaoAnimName, {.speed = kCupClipSeconds / cookTime, .reset = true});
    if (instant) {
        ShowInstantEffect();
    } else {
        SetShown(shuiLiuParticle, true);
        // The lead-in counts as part of the cook time, so only the rest is waited here: 7 - 1.133
        // = 5.867 seconds at the first grade.
        co_await engine::Wait(cookTime - entry);
    }

    kit::PlayClip(jiQiAnimation, "done", {.speed = speed});
    kit::ResetClips(beiZiAnim, false);
    SetShown(teaRising, false);
    SetShown(shuiLiuParticle, false);
    StopWorkingSound();
    kit::PlayOnce("audio|make_drink_done");
    engine::Object* tea = PutIn(doneItemPrefab);
    MakeDone();
    if (tea) kit::HookFromPart<MakeGuoCha>("OnGuoChaDone", *this, tea);
}

// Idle, the machine is away and the empty cup stands ready.
void MakeGuoChaItem::ShowPouring(bool pouring, float /*speed*/) {
    // Pour starts its own clips and pictures at their own moments, so only the idle look is set
    // here.
    if (pouring) return;
    kit::ResetClips(jiQiAnimation, false);
    kit::PlayClip(beiZiAnim, beiZiStandbyAnimName, {.reset = true});
    SetShown(teaRising, false);
    SetShown(shuiLiuParticle, false);
}

// ---- A finished tea ----

std::string DoneGuoCha::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Guo_Cha); }

// ---- The ordered tea ----

kit::ToppingOrder NeedGuoCha::Describe() const {
    return {.sendEvent = GameEvent::Request_Send_Guo_Cha,
            .price = kGuoChaPrice.Now(),
            .toppingPrice = kGuoChaP1Price.Now()};
}

DEFINE_COMPONENT(MakeGuoCha);
DEFINE_COMPONENT(MakeGuoChaItem);
DEFINE_COMPONENT(DoneGuoCha);
DEFINE_COMPONENT(NeedGuoCha);

}  // namespace luosifen
