#pragma once
// How a station of cookers meets its plates in holders: the food of a done
// cooker goes onto the first waiting plate that takes it, and the level hears
// of it one frame later; a topping's tap goes to the first plate that takes
// it; the visitor's finished meal clears every plate.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/held_plate.h"

#include "engine/scene/routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace kit {

// Food is out of the cooker: calls the level's station hook `hook` one frame
// from now, with `plate` when one is given; a plate that has gone by then
// calls nothing.
engine::Routine OnChuGuoDone(gamecore::GameEventBehaviour& station, std::string hook,
                             engine::Ref<engine::Object> plate = {});

// The first waiting plate that `add` puts food on; null when none took it.
template <class Plate, class Add>
Plate* FirstPlateThat(const PlateHolders& holders, Add&& add) {
    for (Plate* plate : WaitingPlates<Plate>(holders))
        if (std::invoke(add, *plate)) return plate;
    return nullptr;
}

// A done cooker's food onto the first waiting plate that takes it, the level
// told `hook` with that plate a frame later; false when no plate took it.
template <class Plate, class Add>
bool EmptyOntoPlate(gamecore::GameEventBehaviour& station, const PlateHolders& holders, Add&& add,
                    std::string hook) {
    Plate* plate = FirstPlateThat<Plate>(holders, add);
    if (!plate) return false;
    station.StartRoutine(
        OnChuGuoDone(station, std::move(hook), engine::Ref<engine::Object>(&plate->object())));
    return true;
}

// Answers a cooker's out event `event` with EmptyOntoPlate: the food onto
// the first waiting plate that `add` puts it on, the level told `hook` a
// frame later; the event is taken when a plate took it.
template <class Plate, class Add>
void EmptyOntoPlateOn(gamecore::GameEventBehaviour& station, const PlateHolders& holders,
                      std::string_view event, Add add, const std::string& hook) {
    engine::Ref<gamecore::GameEventBehaviour> self(&station);
    const PlateHolders* plates = &holders;
    station.AddHandler(event, [self, plates, add, hook](const gamecore::EventPayload&) {
        return self && EmptyOntoPlate<Plate>(*self, *plates, add, hook);
    });
}

// A batch's food onto every waiting plate that takes it (one pot of chicken
// fills every empty plate), the level told `hook` with each of them a frame
// later; false when no plate took any.
template <class Plate, class Add>
bool EmptyOntoEveryPlate(gamecore::GameEventBehaviour& station, const PlateHolders& holders, Add&& add,
                         const std::string& hook) {
    bool took = false;
    for (Plate* plate : WaitingPlates<Plate>(holders)) {
        if (!std::invoke(add, *plate)) continue;
        took = true;
        station.StartRoutine(OnChuGuoDone(station, hook, engine::Ref<engine::Object>(&plate->object())));
    }
    return took;
}

// Answers `event` by offering the food to each waiting plate's `add` in turn;
// the event is taken when a plate took it.
template <class Plate, class Add>
void RouteToPlates(gamecore::GameEventBehaviour& station, const PlateHolders& holders, std::string_view event,
                   Add add) {
    engine::Ref<gamecore::GameEventBehaviour> self(&station);
    const PlateHolders* shelf = &holders;
    station.AddHandler(event, [self, shelf, add](const gamecore::EventPayload&) {
        return self && FirstPlateThat<Plate>(*shelf, add) != nullptr;
    });
}

// Empties every waiting plate.
void ResetPlates(const PlateHolders& holders);

}  // namespace kit
