/*
 * Fills beer cups at the spouts. Making waits out the cook time under a running stream,
 * DoMakeInstant skips the wait, and both finish in PourDone, which puts the full cup in place and
 * closes the run.
 */
#include "stores/ShaoKao/stations/pi_jiu.h"

#include "stores/ShaoKao/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/poses.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace shaokao {
namespace GameEvent = gamecore::GameEvent;

kit::StationPlan MakePiJiu::Describe() const {
    return {.dish = gamecore::FoodType::PiJiu,
            .slotsItem = kPiJiuJi,
            .order = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Make_Pi_Jiu)};
}

kit::Recipe MakePiJiuItem::Describe() const {
    return {.cookSeconds = kPiJiuSeconds,
            .sounds = {.begin = "audio|make_drink_begin",
                       .working = "audio|pour_water",
                       .done = "audio|make_drink_done"}};
}

void MakePiJiuItem::OnStart() {
    DispenserMachine::OnStart();
    // ShowPouring plays the clip by this name, so it has to be set before the first cup fills.
    beiZiFillAnimName = "pijiu" + std::to_string(kit::Grade(kPiJiu)) + "_cooking";
}

engine::Routine MakePiJiuItem::Making() {
    BeginMaking();
    // Dividing by cookTime fits the clip to the wait: 7 seconds play it at about 0.57, 3 seconds
    // at about 1.33.
    ShowPouring(true, 4 / cookTime);
    SetShown(shuiLiuParticle, true);
    StartWorkingSound();
    co_await engine::Wait(cookTime);
    SetShown(shuiLiuParticle, false);
    PourDone();
}

engine::Routine MakePiJiuItem::DoMakeInstant() {
    BeginMaking();
    ShowPouring(true, 4 / cookTime);
    ShowInstantEffect();
    PourDone();
    // Nothing in this body waits, so co_return is what makes it a coroutine.
    co_return;
}

void MakePiJiuItem::PourDone() {
    ShowPouring(false, 1);
    StopWorkingSound();
    kit::PlayOnce(recipe.sounds.done);
    engine::Object* cup = PutIn(piJiuTemplate);
    MakeDone();
    // The hook hands the cup on, so it is left out when PutIn gave none; MakeDone has run by then
    // either way.
    if (cup) kit::Hook("OnPiJiuDone", *this, cup);
}

void MakePiJiuItem::ShowPouring(bool pouring, float speed) {
    if (pouring) {
        kit::PlayPose(jiQiAnimation, beiZiFillAnimName, {.speed = speed});
    } else {
        kit::ResetPose(jiQiAnimation);
        SetShown(jiQiAnimation, false);
        // Making has already hidden the stream by the time it calls PourDone; hiding it here
        // covers a stop that comes earlier.
        SetShown(shuiLiuParticle, false);
    }
}

std::string DonePiJiu::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_Pi_Jiu); }

kit::OrderPlan NeedPiJiu::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Pi_Jiu),
            .price = kPiJiuPrice,
            .counter = "Make_Many_PiJiu"};
}

DEFINE_COMPONENT(MakePiJiu);
DEFINE_COMPONENT(MakePiJiuItem);
DEFINE_COMPONENT(DonePiJiu);
DEFINE_COMPONENT(NeedPiJiu);

}  // namespace shaokao
