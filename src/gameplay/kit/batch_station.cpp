/*
 * Carries a batch from the tap to the filled places. OnCreate takes the store's plan and opens the
 * places the grade allows, or switches the machine off when the level does not list its dish. A
 * tap runs through OnMachineTap to TryStart, which sets isInMake and starts one of the store's two
 * routines; Fill later puts the dishes out and clears the flag. A place counts as empty when it
 * has no children, so a dish that leaves its place frees it without further bookkeeping.
 */
#include "gameplay/kit/batch_station.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gamecore/level/level_table.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/place_boards.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace kit {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

void BatchStation::OnCreate() {
    plan = Describe();
    const auto* level = GameLogic::CurrentLevel();
    // Without a running level the machine stays closed too.
    open_ = level && std::find(level->openFoodTypes.begin(), level->openFoodTypes.end(), plan.dish) !=
                         level->openFoodTypes.end();
    if (!open_) {
        object().SetActive(false);
        return;
    }
    std::vector<size_t> shown = ShownSlots(plan.order, int(plan.places.Now()), itemRoots.size());
    for (size_t i = 0; i < itemRoots.size(); ++i)
        SetShown(itemRoots[i], std::find(shown.begin(), shown.end(), i) != shown.end());
    if (const auto* boards = Boards()) ShowBoardsUnderOpenPlaces(*boards, itemRoots);
    makeTime = plan.seconds.Now();
}

void BatchStation::OnStart() {
    engine::Ref<BatchStation> self(this);
    BindTaps(tapArea, *this, &BatchStation::OnMachineTap);
    HearWith(*this, GameEvent::NPC_Dian_Can, &BatchStation::OnNotifyNpcDianCan);
    if (plan.hooksCustomerOrders)
        HearWith(*this, GameEvent::Customer_Dian_Can, &BatchStation::OnNotifyCustomerDianCan);
    AddHandler(GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (self) self->Reset();
        return false;
    });
    AddHandler(GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (self) self->OnGameEnd();
        return false;
    });
}

void BatchStation::OnNotifyNpcDianCan() { kit::Hook("OnNpcDianCan", *this); }

void BatchStation::OnNotifyCustomerDianCan() { kit::Hook("OnCustomerDianCan", *this); }

bool BatchStation::HasEmptyPlace() const {
    // Places the grade has not opened are inactive, so they never count as room for a dish.
    return std::any_of(itemRoots.begin(), itemRoots.end(),
                       [](auto& place) { return place && place->activeSelf() && place->childCount() == 0; });
}

DoneBase* BatchStation::FirstWaitingDish() const {
    for (auto& place : itemRoots) {
        if (!place || !place->activeSelf()) continue;
        if (auto* dish = place->GetInChildren<DoneBase>()) return dish;
    }
    return nullptr;
}

bool BatchStation::CanStart() const {
    auto* game = GameLogic::current();
    if (!game || !game->isCanCooking() || isInMake || !HasEmptyPlace()) return false;
    // With two open places and one dish waiting, an ordinary machine may start and fill the other
    // place, while an onlyWhenEmpty machine refuses until that dish is gone.
    return !plan.onlyWhenEmpty || !FirstWaitingDish();
}

bool BatchStation::isCanGuideMake() const { return !isHaveMaked && CanStart(); }

bool BatchStation::TryStart() {
    if (!CanStart()) return false;
    // Set before the routine starts: a routine that reached Fill at once would clear the flag, and
    // setting it afterwards would leave the machine busy.
    isInMake = true;
    isHaveMaked = true;
    StartRoutine(GameLogic::Is(&GameLogic::isInstantMake) ? DoMakeInstant() : Making());
    return true;
}

void BatchStation::OnMachineTap() {
    auto* game = GameLogic::current();
    if (!game || !game->isCanCooking()) return;
    if (isInMake) {
        busySign_.Show(*this, tapArea);
        return;
    }
    if (DoneBase* waiting = plan.onlyWhenEmpty ? FirstWaitingDish() : nullptr)
        waiting->OnTap();
    else
        TryStart();
}

// Looks at the places afresh when the batch comes out, not as they stood at the tap. If one of
// three was empty at the tap and another is served during the cooking, two dishes are made.
engine::Object* BatchStation::Fill(bool withEffect) {
    engine::Object* last = nullptr;
    if (doneItemPrefab) {
        for (auto& place : itemRoots) {
            if (!place || !place->activeSelf() || place->childCount() > 0) continue;
            last = &world().Instantiate(*doneItemPrefab, place.get());
            if (plan.hookEachDish) Hook(*last);
            if (withEffect && instantCookEffect) {
                auto& effect = world().Instantiate(*instantCookEffect, last);
                effect.transform().SetLocalPosition(plan.effectAt);
                effect.transform().SetLocalScale(plan.effectScale);
            }
        }
    }
    // Cleared before the hook for the whole batch, which therefore finds the machine idle; hooks
    // for single dishes run above while it still counts as cooking.
    isInMake = false;
    if (last && !plan.hookEachDish) Hook(*last);
    return last;
}

void BatchStation::Hook(engine::Object& dish) {
    if (!plan.doneHook.empty()) kit::Hook(plan.doneHook, *this, &dish);
}

void BatchStation::StartWorkingSound() {
    // Only one id is kept, so a loop still playing has to stop before its id is overwritten.
    StopWorkingSound();
    if (!plan.working.empty()) workingSound = PlayLooped(plan.working);
}

void BatchStation::StopWorkingSound() {
    StopSound(workingSound);
    workingSound = 0;
}

void BatchStation::Reset() {
    // Routines stop first, so that a batch still cooking cannot fill the places again after they
    // are cleared.
    StopAllRoutines();
    for (auto& place : itemRoots)
        if (place)
            for (auto& child : place->children()) world().Destroy(*child);
    // A stopped routine never gets to Fill, so the flag is cleared here; otherwise later taps
    // would only bring up the busy sign.
    isInMake = false;
    StopWorkingSound();
}

void BatchStation::OnGameEnd() {
    StopAllRoutines();
    StopWorkingSound();
}

bool RegisterCanGuideMake(std::string name) {
    gamecore::RegisterStepCondition(std::move(name), [](engine::Component* station, engine::Object*) {
        // A station of another kind, or null, fails the cast and the condition is false.
        auto* batch = dynamic_cast<BatchStation*>(station);
        return batch && batch->isCanGuideMake();
    });
    return true;
}

DEFINE_COMPONENT(BatchStation);
DEFINE_COMPONENT(BatchFood);

}  // namespace kit
