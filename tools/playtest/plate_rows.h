#pragma once
// What the recipes of stalls with cookers and plates share: the options the
// waiting orders ask for, which plate becomes which order, and the phases in
// which the bot looks at a row of cookers and their plates, or at a batch
// machine and its places.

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

inline std::optional<Move> Shown(const engine::Ref<engine::Object>& object) {
    if (object && object->activeInHierarchy()) return Move{object.get()};
    return std::nullopt;
}

// The options the waiting orders of a dish ask for, one entry a dish.
template <class Need, class Config>
std::vector<Config> Wanted(engine::Object& panel) {
    std::vector<Config> open;
    for (Need* need : Active<Need>(panel))
        if (Waiting(*need)) open.push_back(need->GetConfig());
    return open;
}

// Pairs each plate holding food with an order it can still become, the
// exact ones first (`within` tells whether what a plate holds can still
// grow into an order); the plates left over cannot be used.
template <class Plate, class Config, class Within>
std::vector<std::pair<Plate*, std::optional<Config>>> Assign(const std::vector<Plate*>& plates,
                                                             std::vector<Config> open, Within within) {
    std::vector<std::pair<Plate*, std::optional<Config>>> out;
    for (Plate* plate : plates) {
        if (!plate->HasFood()) continue;
        out.emplace_back(plate, std::nullopt);
    }
    for (bool exact : {true, false}) {
        for (auto& [plate, want] : out) {
            if (want) continue;
            Config have = plate->GetConfig();
            auto match = std::find_if(open.begin(), open.end(),
                                      [&](const Config& c) { return exact ? c == have : within(have, c); });
            if (match == open.end()) continue;
            want = *match;
            open.erase(match);
        }
    }
    return out;
}

// What the bot does first: burnt food out, ready dishes served, cookers
// emptied and unusable dishes binned, options added, and only then new
// cooking started.
enum class Phase { Burnt, Serve, Clear, Options, Start };
inline constexpr Phase kPhases[] = {Phase::Burnt, Phase::Serve, Phase::Clear, Phase::Options, Phase::Start};

inline std::optional<Move> Burnt(kit::Station& station) {
    for (kit::Cooker* cooker : station.Cookers())
        if (cooker->curState == CommonMakeState::Hu && cooker->tapArea)
            return Move{&cooker->tapArea->object(), true};
    return std::nullopt;
}

// A done cooker is emptied onto a plate when one can take its food.
inline std::optional<Move> Lift(kit::Station& station, bool room) {
    if (!room) return std::nullopt;
    for (kit::Cooker* cooker : station.Cookers())
        if (cooker->curState == CommonMakeState::Done && cooker->tapArea)
            return Move{&cooker->tapArea->object()};
    return std::nullopt;
}

// A dish that no waiting order takes goes to the bin only when it carries an
// option (a plain one suits any later order) and the level allows throwing away.
inline bool Binnable(bool hasOption) {
    const auto* level = gameplay::GameLogic::CurrentLevel();
    return hasOption && level && !level->noAbandon;
}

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

// Batch food never burns and is never thrown away, so the machines keep
// their places full, and a waiting dish is served as soon as it is ordered.
template <class Need, class Food, class Station, class Button>
std::optional<Move> BatchRow(engine::Object& panel, Station& station, const engine::Ref<Button>& button,
                             Phase phase) {
    if (phase == Phase::Serve) {
        auto needs = Active<Need>(panel);
        if (std::none_of(needs.begin(), needs.end(), [](Need* need) { return Waiting(*need); }))
            return std::nullopt;
        for (Food* food : Active<Food>(panel))
            if (food->CanTap()) return Move{TapTarget(*food)};
        return std::nullopt;
    }
    if (phase != Phase::Start || station.isInMake || !button) return std::nullopt;
    bool empty = std::any_of(station.itemRoots.begin(), station.itemRoots.end(), [](auto& place) {
        return place && place->activeSelf() && place->childCount() == 0;
    });
    if (!empty) return std::nullopt;
    return Move{&button->object()};
}

}  // namespace playtest
