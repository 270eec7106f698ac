#pragma once
// A station's events answered by operations of its own: the station names
// the event and the members that answer it (given what the event carries,
// where it matters), and the answer stops with the station.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/ref.h"

#include <any>
#include <functional>
#include <string_view>

namespace kit {

// Answers `event` with `answer` on `station` (a member, or a function taking
// the station, that returns whether the event is taken); once the station is
// gone the event is not taken.
template <class Station, class Answer>
void AnswerWith(Station& station, std::string_view event, Answer answer) {
    engine::Ref<Station> self(&station);
    station.AddHandler(
        event, [self, answer](const gamecore::EventPayload&) { return self && std::invoke(answer, *self); });
}

// Hears `event` with `listen` on `station` and leaves it to the others that
// hear it too (the visitor's finished meal, the end of the game).
template <class Station, class Listen>
void HearWith(Station& station, std::string_view event, Listen listen) {
    engine::Ref<Station> self(&station);
    station.AddHandler(event, [self, listen](const gamecore::EventPayload&) {
        if (self) std::invoke(listen, *self);
        return false;
    });
}

// Answers `event` with `answer` given the `Value` its payload carries (which
// fruit, which kind): `kit::AnswerWithPayload<int>(*this, event,
// &Fountain::OnTapFruit)`. An event that carries no `Value`, or that comes
// once the station is gone, is not taken.
template <class Value, class Station, class Answer>
void AnswerWithPayload(Station& station, std::string_view event, Answer answer) {
    engine::Ref<Station> self(&station);
    station.AddHandler(event, [self, answer](const gamecore::EventPayload& payload) {
        const Value* value = std::any_cast<Value>(&payload);
        return self && value && std::invoke(answer, *self, *value);
    });
}

// Hears `event` with `listen` given the `Value` its payload carries, and
// leaves the event to the others that hear it.
template <class Value, class Station, class Listen>
void HearWithPayload(Station& station, std::string_view event, Listen listen) {
    engine::Ref<Station> self(&station);
    station.AddHandler(event, [self, listen](const gamecore::EventPayload& payload) {
        if (const Value* value = std::any_cast<Value>(&payload); self && value)
            std::invoke(listen, *self, *value);
        return false;
    });
}

// Answers a source's tap `event` by offering it to each of the station's
// `cookers()` in turn until one's `take` accepts it (a griddle waiting for
// its onion, a free egg pan); the tap is used up even when none takes it.
template <class Station, class Cookers, class Take>
void FeedFirst(Station& station, std::string_view event, Cookers cookers, Take take) {
    engine::Ref<Station> self(&station);
    station.AddHandler(event, [self, cookers, take](const gamecore::EventPayload&) {
        if (!self) return true;
        for (auto* cooker : std::invoke(cookers, *self))
            if (std::invoke(take, *cooker)) break;
        return true;
    });
}

// The same over the station's cookers that are `Kind`s:
// `kit::FeedFirst<Griddle>(*this, event, &Griddle::TryAddOnion)`.
template <class Kind, class Station, class Take>
void FeedFirst(Station& station, std::string_view event, Take take) {
    FeedFirst(station, event, [](const Station& self) { return self.template CookersOf<Kind>(); }, take);
}

}  // namespace kit
