/*
 * Turns the plan that a subclass gives in Describe into visible slots and event handlers. OnCreate
 * settles which cooker slots, locks and plates show; OnStart then binds the plan's events to the
 * calls that start or feed cookers or put parts on plates. The plan isn't stored but asked for
 * anew where it is needed. Cookers is rebuilt from the active slots at each call, so the
 * visibility set in OnCreate decides which cookers can be started, restored or frozen.
 */
#include "gameplay/kit/station.h"

#include "gameplay/kit/answer.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plate_routes.h"
#include "gameplay/kit/step_cooker.h"

#include "framework/assets/external_prefab.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"

#include <algorithm>
#include <any>

namespace kit {
namespace GameEvent = gamecore::GameEvent;

// Grades below 1 count as 1, raised before the cast to size_t so that a negative one can't wrap,
// and a grade above the slot count opens them all. With 5 slots and grade 2, FromLast starts at 5
// - 2 = 3 and gives 3 and 4, while FromFirst gives 0 and 1; MiddleFirst at grade 1 gives slot 1
// alone.
std::vector<size_t> ShownSlots(SlotOrder order, int grade, size_t slotCount) {
    std::vector<size_t> shown;
    if (order == SlotOrder::All) grade = int(slotCount);
    if (order == SlotOrder::MiddleFirst && grade <= 1) {
        if (slotCount > 1) shown.push_back(1);
        return shown;
    }
    size_t count = std::min(size_t(std::max(grade, 1)), slotCount);
    size_t first = order == SlotOrder::FromLast ? slotCount - count : 0;
    for (size_t i = first; i < first + count; ++i) shown.push_back(i);
    return shown;
}

void Station::OnCreate() {
    StationPlan plan = Describe();
    const auto* level = gameplay::GameLogic::CurrentLevel();
    open_ = level && std::find(level->openFoodTypes.begin(), level->openFoodTypes.end(), plan.dish) !=
                         level->openFoodTypes.end();
    const auto& slots = Slots();
    const auto* locks = Locks();
    std::vector<size_t> shown =
        open_ ? ShownSlots(plan.order, SlotCount(plan.slotsItem), slots.size()) : std::vector<size_t>{};
    for (size_t i = 0; i < slots.size(); ++i) {
        bool isShown = std::find(shown.begin(), shown.end(), i) != shown.end();
        // With three slots, MiddleFirst and grade 1, slot 1 shows and locks 0 and 2 come on.
        SetShown(slots[i], isShown);
        // A lock covers a slot the grade has not opened, in an open station only.
        if (locks && i < locks->size()) SetShown((*locks)[i], open_ && !isShown);
    }
    if (!open_ && plan.hideWhenClosed) {
        object().SetActive(false);
        return;
    }
    // A closed station that isn't hidden gets here too, so its plates still open by their own
    // item's grade.
    if (plan.plates && plan.platesItem.value != 0) {
        OpenPlates(*plan.plates, plan.platesItem, plan.plateOrder);
        for (size_t i = 0; i < plateLocks.size() && i < plan.plates->size(); ++i) {
            const auto& holder = (*plan.plates)[i];
            // Read after OpenPlates, since the lock goes over a holder that is still inactive by
            // then.
            SetShown(plateLocks[i], holder && !holder->object().activeSelf());
        }
    }
}

void Station::OnStart() {
    StationPlan plan = Describe();
    engine::Ref<Station> self(this);
    if (!plan.sourceEvent.empty()) {
        AddHandler(plan.sourceEvent, [self](const gamecore::EventPayload&) {
            if (self) self->OnSourceTap();
            return true;
        });
    }
    for (size_t i = 0; i < plan.kindSourceEvents.size(); ++i) {
        AddHandler(plan.kindSourceEvents[i], [self, kind = int(i) + 1](const gamecore::EventPayload&) {
            if (self) self->StartFirstFree(kind);
            return true;
        });
    }
    if (!plan.kindTapEvent.empty()) {
        AddHandler(plan.kindTapEvent, [self](const gamecore::EventPayload& payload) {
            // The pointer form of any_cast gives null instead of throwing when the payload is
            // empty or not exactly an int; the tap is then used up with nothing started.
            if (const int* kind = std::any_cast<int>(&payload); self && kind) self->OnKindTap(*kind);
            return true;
        });
    }
    for (const IngredientSource& source : plan.ingredientSources) {
        AddHandler(source.event, [self, ingredient = source.ingredient](const gamecore::EventPayload&) {
            if (self) GiveFirst(self->Cookers(), ingredient);
            return true;
        });
    }
    if (!plan.partSources.empty() && !plan.plates)
        engine::log::Error("{}: part sources without plates to put them on", object().Path());
    for (const PartSource& source : plan.partSources) {
        if (!plan.plates) break;
        // The plan ends with OnStart, so the handler copies the pointer to the holders; the vector
        // behind it must outlive the handler.
        AddHandler(source.event, [self, plates = plan.plates, source](const gamecore::EventPayload&) {
            return self && PutPart(*plates, source.part, source.choice) > 0;
        });
    }
    if (plan.plates && !plan.refillEvent.empty()) ListenForRefill(*this, plan.refillEvent);
    if (plan.hooksRushStart) HearWith(*this, GameEvent::Rush_Time_Started, &Station::OnNotifyRushTimeStarted);
    AddHandler(GameEvent::NPC_Dian_Can, [self](const gamecore::EventPayload&) {
        if (self) self->OnNotifyNpcDianCan();
        return false;
    });
    HearWith(*this, GameEvent::Customer_Dian_Can, &Station::OnNotifyCustomerDianCan);
    AddHandler(GameEvent::NPC_All_Food_Received, [self](const gamecore::EventPayload&) {
        if (self) self->OnNpcAllFoodReceived();
        return false;
    });
    AddHandler(GameEvent::Game_End, [self](const gamecore::EventPayload&) {
        if (self) self->OnGameEnd();
        return false;
    });
}

std::vector<Cooker*> Station::Cookers() const {
    std::vector<Cooker*> cookers;
    for (const auto& slot : Slots()) {
        if (!slot || !slot->activeSelf()) continue;
        if (auto* cooker = slot->GetInChildren<Cooker>(true)) cookers.push_back(cooker);
    }
    return cookers;
}

Cooker* Station::StartFirstFree(int kind) {
    for (Cooker* cooker : Cookers()) {
        if (!cooker->isCanFill) continue;
        // Set ahead of CheckFill so the kind is in place when the cooker starts; a refusal moves
        // on to the next one.
        cooker->kind = kind;
        if (cooker->CheckFill()) return cooker;
    }
    return nullptr;
}

void Station::OnNotifyNpcDianCan() { Hook("OnNpcDianCan", *this); }

void Station::OnNotifyRushTimeStarted() { Hook("OnRushTimeStarted", *this); }

void Station::OnNotifyCustomerDianCan() { Hook("OnCustomerDianCan", *this); }

void Station::OnNpcAllFoodReceived() {
    for (Cooker* cooker : Cookers()) cooker->RestoreMake();
    if (const PlateHolders* plates = Describe().plates) ResetPlates(*plates);
}

void Station::OnGameEnd() {
    for (Cooker* cooker : Cookers()) cooker->Freeze();
}

DEFINE_COMPONENT(Station);

}  // namespace kit
