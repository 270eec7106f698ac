#pragma once
// A station's event answered by an operation of its own: the station names
// the event and the member that answers it, and the answer stops with the
// station.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/ref.h"

#include <functional>
#include <string_view>

namespace kit {

// Answers `event` with `answer` on `station` (a member that returns whether
// the event is taken); once the station is gone the event is not taken.
template <class Station, class Answer>
void AnswerWith(Station& station, std::string_view event, Answer answer) {
    engine::Ref<Station> self(&station);
    station.AddHandler(event, [self, answer](const gamecore::EventPayload&) {
        return self && std::invoke(answer, *self);
    });
}

}  // namespace kit
