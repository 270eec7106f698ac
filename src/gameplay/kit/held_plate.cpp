/*
 * Runs a plate's life in its holder: a tap serves it or a double tap discards it, and either way
 * Replace sends the refill event with the holder as payload. OnFillPan, registered on the station
 * by ListenForRefill, receives that holder and makes the next plate. The holder must be found
 * while the plate is still its descendant, so both taps call FindRoot first. OpenPlates and
 * WaitingPlates work on the station's whole row of holders.
 */
#include "gameplay/kit/held_plate.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/station.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"

namespace kit {

void HeldPlate::FindRoot() {
    if (!root)
        root = engine::Ref<framework::ExternalPrefab>(object().GetInParent<framework::ExternalPrefab>());
}

std::string_view HeldPlate::RefillEvent() const {
    // Needs `root`, so FindRoot has to run before the first call. An empty result is not kept as
    // an answer: the next call asks the station again.
    if (stationRefill_.empty() && root)
        if (auto* station = root->object().GetInParent<Station>(true))
            stationRefill_ = station->Describe().refillEvent;
    if (stationRefill_.empty())
        engine::log::Error("{}: a plate whose holder stands in no station with a refill event",
                           object().Path());
    return stationRefill_;
}

void HeldPlate::Replace() {
    FindRoot();
    // Shut first, so a further tap on the leaving plate does nothing and WaitingPlates passes it
    // over.
    SetCanTap(false);
    if (root) ExecHandlers(RefillEvent(), root.get());
}

void HeldPlate::OnTap() {
    if (!CanTap() || !IsWhole()) return;
    // Found before the plate flies off, while it still stands in its holder.
    FindRoot();
    // A plate that could not be sent stays in its holder and can be tapped again.
    if (TrySendFood()) Replace();
}

void HeldPlate::OnDoubleTap() {
    if (!CanTap() || !CanThrow()) return;
    FindRoot();
    // The payload is a plain Object pointer, the type the bin's handler casts to.
    ExecHandlers(gamecore::GameEvent::Request_Abandon_Food, &object());
    Replace();
}

void HeldPlate::Land(const engine::Ref<engine::Object>& part) {
    PlayNormalAddAnim();
    SetShown(part, true);
    PlayOnce("audio|add_pei_liao");
}

bool HeldPlate::PutTopping(const engine::Ref<engine::Object>& topping) {
    if (!HasFood() || Shown(topping)) return false;
    Land(topping);
    return true;
}

bool FoodPlate::HasFood() const { return Shown(Food()); }

void FoodPlate::Reset() {
    HeldPlate::Reset();
    SetShown(Food(), false);
}

bool FoodPlate::LandFood() {
    if (HasFood() || !Food()) return false;
    Land(Food());
    return true;
}

void OpenPlates(const PlateHolders& holders, UpgradeItem item, SlotOrder order) {
    std::vector<size_t> shown = ShownSlots(order, SlotCount(item), holders.size());
    for (size_t i = 0; i < holders.size(); ++i) {
        if (!holders[i]) continue;
        bool isShown = std::find(shown.begin(), shown.end(), i) != shown.end();
        holders[i]->object().SetActive(isShown);
        // A holder that has its plate, or is loading it, is left alone, so calling this again
        // after an upgrade fills only the newly opened ones.
        if (isShown && !holders[i]->instance() && !holders[i]->loading()) holders[i]->CheckInstance();
    }
}

std::vector<HeldPlate*> WaitingPlates(const PlateHolders& holders) {
    std::vector<HeldPlate*> plates;
    for (const auto& holder : holders) {
        if (!holder || !holder->object().activeSelf()) continue;
        for (auto& child : holder->object().children()) {
            auto* plate = child->Get<HeldPlate>();
            if (plate && plate->CanTap() && !child->destroying()) {
                plates.push_back(plate);
                // One plate per holder is enough; the remaining children are not looked at.
                break;
            }
        }
    }
    return plates;
}

bool OnFillPan(const gamecore::EventPayload& payload) {
    auto* holder = std::any_cast<framework::ExternalPrefab*>(&payload);
    // The pointer form of any_cast gives null for a payload of another type, which is then
    // ignored.
    if (holder && *holder) (*holder)->CheckInstanceAnyway();
    return true;
}

void ListenForRefill(gamecore::GameEventBehaviour& station, std::string_view event) {
    station.AddHandler(event, OnFillPan);
}

DEFINE_COMPONENT(HeldPlate);
DEFINE_COMPONENT(FoodPlate);

}  // namespace kit
