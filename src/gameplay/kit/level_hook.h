#pragma once
// Telling the running level that something happened at a station (a dish
// done, a plate filled), for its lessons and goals. Outside a level nothing
// listens and the hook is dropped.

#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"

#include <string_view>

namespace kit {

// `about` is the object the hook concerns (the pancake that is done), which a
// lesson may point at.
inline void Hook(std::string_view hook, engine::Component& station, engine::Object* about = nullptr) {
    if (auto* game = gameplay::GameLogic::current()) game->StationHook(hook, station, about);
}

// A hook told from a part of a station (a pot, a board, a cup) names the
// station that holds the part, and the part unless another object is named.
template <class Station>
void HookFromPart(std::string_view hook, engine::Component& part, engine::Object* about = nullptr) {
    if (auto* station = part.object().GetInParent<Station>(true))
        Hook(hook, *station, about ? about : &part.object());
}

}  // namespace kit
