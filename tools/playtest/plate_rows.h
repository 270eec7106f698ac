#pragma once
// The phases in which the recipes of stalls with cookers and plates look at a
// row of cookers and their plates, or at a batch machine and its places.

#include "cooker_moves.h"
#include "recipe.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/station.h"
#include "gameplay/running/game_logic.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace playtest {

using kit::CommonMakeState;

// What the bot does first: burnt food out, ready dishes served, cookers
// emptied and unusable dishes binned, options added, and only then new
// cooking started.
enum class Phase { Burnt, Serve, Clear, Options, Start };
inline constexpr Phase kPhases[] = {Phase::Burnt, Phase::Serve, Phase::Clear, Phase::Options, Phase::Start};

// How many of the station's cookers are cooking or done, and whether one is free.
inline std::pair<size_t, bool> Busy(kit::Station& station) {
    size_t busy = 0;
    bool free = false;
    for (kit::Cooker* cooker : station.Cookers()) {
        if (cooker->curState == CommonMakeState::Reset)
            free = free || cooker->isCanFill;
        else
            ++busy;
    }
    return {busy, free};
}

// What the bowls or plates of a station and their cookers ask for in the
// phases they share: burnt food out, a whole dish served to its order, a dish
// nobody can take binned, done food lifted onto a free plate, and new food
// started while a plate is free for it. The rest is the dish's own.
template <class Plate, class Config>
std::optional<Move> PlateRow(kit::Station& station, const std::vector<Plate*>& plates,
                             const std::vector<std::pair<Plate*, std::optional<Config>>>& assigned,
                             const engine::Ref<engine::Object>& source, Phase phase) {
    switch (phase) {
        case Phase::Burnt: return Burnt(station);
        case Phase::Serve:
            for (auto& [plate, want] : assigned)
                if (want && plate->IsWhole() && plate->GetConfig() == *want) return Move{TapTarget(*plate)};
            return std::nullopt;
        case Phase::Clear: {
            for (auto& [plate, want] : assigned)
                if (!want && Binnable(plate->GetConfig() != Config{})) return Move{TapTarget(*plate), true};
            bool room =
                std::any_of(plates.begin(), plates.end(), [](auto* plate) { return !plate->HasFood(); });
            return Lift(station, room);
        }
        case Phase::Start: {
            auto [busy, free] = Busy(station);
            if (free && busy + assigned.size() < plates.size()) return Shown(source);
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

// Food that waits where it was made (batch food, a cup under its machine)
// never burns and is never thrown away, so a waiting one is served as soon
// as it is ordered.
template <class Need, class Food>
std::optional<Move> ServeWaiting(engine::Object& panel) {
    auto needs = Active<Need>(panel);
    if (std::none_of(needs.begin(), needs.end(), [](Need* need) { return Waiting(*need); }))
        return std::nullopt;
    for (Food* food : Active<Food>(panel))
        if (food->CanTap()) return Move{TapTarget(*food)};
    return std::nullopt;
}

// The batch machines keep their places full.
template <class Need, class Food, class Station, class Button>
std::optional<Move> BatchRow(engine::Object& panel, Station& station, const engine::Ref<Button>& button,
                             Phase phase) {
    if (phase == Phase::Serve) return ServeWaiting<Need, Food>(panel);
    if (phase != Phase::Start || station.isInMake || !button) return std::nullopt;
    auto empty = [](auto& place) { return place && place->activeSelf() && place->childCount() == 0; };
    auto shown = [](auto& place) { return place && place->activeSelf(); };
    const auto& places = station.itemRoots;
    // A machine that starts only when empty waits for its last dish to be served.
    bool ready = station.Describe().onlyWhenEmpty ? std::count_if(places.begin(), places.end(), empty) ==
                                                        std::count_if(places.begin(), places.end(), shown)
                                                  : std::any_of(places.begin(), places.end(), empty);
    if (!ready) return std::nullopt;
    return Move{&button->object()};
}

// Whether a topping tap helps: the first of `targets` without the topping
// (where the station puts it) is meant for an order that wants it, or is
// meant for none while an order left over could take it (`within` tells
// whether what a plate holds can still grow into an order).
template <class Plate, class Config, class Options, class Within>
bool ToppingHelps(const std::vector<Plate*>& targets,
                  const std::vector<std::pair<Plate*, std::optional<Config>>>& assigned,
                  std::vector<Config> open, bool Options::* topping, Within within) {
    for (auto& [plate, want] : assigned)
        if (want)
            if (auto it = std::find(open.begin(), open.end(), *want); it != open.end()) open.erase(it);
    for (Plate* plate : targets) {
        Config have = plate->GetConfig();
        if (have.*topping) continue;
        auto mine = std::find_if(assigned.begin(), assigned.end(), [&](auto& a) { return a.first == plate; });
        if (mine != assigned.end())
            if (const std::optional<Config>& meant = mine->second) return (*meant).*topping;
        Config with = have;
        with.*topping = true;
        return std::any_of(open.begin(), open.end(), [&](const Config& c) { return within(with, c); });
    }
    return false;
}

}  // namespace playtest
