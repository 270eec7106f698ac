#pragma once
// Telling the running level that something happened at a station (a dish
// done, a plate filled), for its lessons and goals. Outside a level nothing
// listens and the hook is dropped.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <string>
#include <string_view>

namespace kit {

// `about` is the object the hook concerns (the pancake that is done), which a
// lesson may point at.
inline void Hook(std::string_view hook, engine::Component& station, engine::Object* about = nullptr) {
    if (auto* game = gameplay::GameLogic::current()) game->StationHook(hook, station, about);
}

// Tells the level `hook` from `station` each time `event` comes (the visitor's
// order, a board's fill), leaving the event to the others that hear it.
inline void HookOn(gamecore::GameEventBehaviour& station, std::string_view event, std::string hook) {
    station.AddHandler(event, [self = engine::Ref<gamecore::GameEventBehaviour>(&station),
                               hook = std::move(hook)](const gamecore::EventPayload&) {
        if (self) Hook(hook, *self);
        return false;
    });
}

// A hook told from a part of a station (a pot, a board, a cup) names the
// station that holds the part, and the part unless another object is named.
template <class Station>
void HookFromPart(std::string_view hook, engine::Component& part, engine::Object* about = nullptr) {
    if (auto* station = part.object().GetInParent<Station>(true))
        Hook(hook, *station, about ? about : &part.object());
}

}  // namespace kit
