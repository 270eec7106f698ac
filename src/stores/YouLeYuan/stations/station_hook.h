#pragma once
// A level hook told from a part of a station (a pot, a board, a cup) names
// the station that holds the part, which a lesson may point at, and the part.

#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"

#include <string_view>

namespace youleyuan {

template <class Station>
void HookFromPart(std::string_view hook, engine::Component& part, engine::Object* about = nullptr) {
    auto* station = part.object().GetInParent<Station>(true);
    if (auto* game = gameplay::GameLogic::current(); game && station)
        game->StationHook(hook, *station, about ? about : &part.object());
}

}  // namespace youleyuan
