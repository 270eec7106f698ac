#pragma once
// The moves every recipe with cookers and plates makes alike: tapping a shown
// source, reading the options the waiting orders ask for, pairing plates with
// orders, taking burnt food out, lifting done food, feeding and tapping
// cookers made in steps, and binning a dish no order takes.

#include "recipe.h"

#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/customers/normal_customer_timer.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/station.h"
#include "gameplay/kit/step_cooker.h"
#include "gameplay/running/game_logic.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace playtest {

// The dishes of one kind in `orders`, in their order.
template <class Config>
std::vector<Config> DishesIn(const std::vector<std::vector<gamecore::FoodConfig>>& orders,
                             gamecore::FoodType dish) {
    std::vector<Config> dishes;
    for (auto& order : orders)
        for (auto& food : order)
            if (food.type == dish) dishes.push_back(Config::From(food.config.get()));
    return dishes;
}

// The dishes of one kind that the next `customers` to sit down will order
// (those walking in first); none on the endless level.
template <class Config>
std::vector<Config> Coming(gamecore::FoodType dish, int customers = 3) {
    auto orders = ComingOrders(customers);
    if (orders.size() > size_t(customers)) orders.resize(size_t(customers));
    return DishesIn<Config>(orders, dish);
}

// The dishes of one kind still to be ordered by every customer walking to a
// seat, whose bubble is not up yet, and by the next `more` to come in: what a
// careful player cooks ahead, so that it is served the moment they sit.
// None on the endless level. Unlike Coming, it takes every walker, and in the
// order the customer manager keeps them rather than by arrival: the recipes
// that use it pair their plates in that order.
template <class Config>
std::vector<Config> Expected(gamecore::FoodType dish, int more = 2) {
    std::vector<Config> expected;
    auto* level = gameplay::GameLogic::CurrentLevel();
    auto* customers = gameplay::CustomerMgr::current();
    if (!level || !customers || level->levelType == gamecore::LevelType::Endless) return expected;
    auto add = [&](int entry) {
        for (auto& food : level->GetNormalCustomerOrder(entry))
            if (food.type == dish) expected.push_back(Config::From(food.config.get()));
    };
    for (auto* customer : customers->Customers())
        if (WalkingIn(*customer)) add(customer->entryIndex);
    int last = customers->entryIndex + more;
    if (level->customerLimit > 0) last = std::min(last, level->customerLimit);
    for (int next = customers->entryIndex; next < last; ++next) add(next);
    return expected;
}

// `open` followed by `expected`: the orders to cook for, those waiting first.
template <class Config>
std::vector<Config> Joined(std::vector<Config> open, const std::vector<Config>& expected) {
    open.insert(open.end(), expected.begin(), expected.end());
    return open;
}

inline std::optional<Move> Shown(const engine::Ref<engine::Object>& object) {
    if (object && object->activeInHierarchy()) return Move{object.get()};
    return std::nullopt;
}

// The options the waiting orders of a dish ask for, one entry a dish.
template <class Need, class Config = decltype(std::declval<Need>().GetConfig())>
std::vector<Config> Wanted(engine::Object& panel) {
    std::vector<Config> open;
    for (Need* need : Active<Need>(panel))
        if (Waiting(*need)) open.push_back(need->GetConfig());
    return open;
}

// The same, the most pressing first: by the patience they have left, and
// where the goal counts likes, the customers who can still give one first,
// then those who no longer can, except that one about to leave comes before
// all, as a careful player serves.
template <class Need, class Config = decltype(std::declval<Need>().GetConfig())>
std::vector<Config> WantedMostPressingFirst(engine::Object& panel) {
    using gamecore::LevelConditionType;
    const auto* level = gameplay::GameLogic::CurrentLevel();
    bool likes = level && (level->countConditionType == LevelConditionType::Zan_Count ||
                           level->countConditionType == LevelConditionType::Endless_Zan_Count);
    std::vector<std::pair<float, Config>> open;
    for (Need* need : Active<Need>(panel)) {
        if (!Waiting(*need)) continue;
        auto* customer = need->object().template GetInParent<gameplay::NormalCustomer>();
        auto* timer = customer ? customer->timer() : nullptr;
        float order = 1;
        if (timer) {
            float share = timer->share();
            order = !likes                                ? share
                    : share < timer->willTimeOutRatio / 2 ? -1
                    : timer->IsCanGetZan()                ? share
                                                          : 1 + share;
        }
        open.emplace_back(order, need->GetConfig());
    }
    // In bubble order where the patience is alike.
    std::vector<size_t> at(open.size());
    for (size_t i = 0; i < at.size(); ++i) at[i] = i;
    std::sort(at.begin(), at.end(), [&](size_t a, size_t b) {
        return open[a].first != open[b].first ? open[a].first < open[b].first : a < b;
    });
    std::vector<Config> configs;
    configs.reserve(open.size());
    for (size_t i : at) configs.push_back(open[i].second);
    return configs;
}

// The share of patience left to the least patient customer waiting for a dish
// of this kind; 2, above any share, when nobody waits for one.
template <class Need>
float LeastPatience(engine::Object& panel) {
    float least = 2;
    for (Need* need : Active<Need>(panel)) {
        if (!Waiting(*need)) continue;
        auto* customer = need->object().template GetInParent<gameplay::NormalCustomer>();
        if (auto* timer = customer ? customer->timer() : nullptr) least = std::min(least, timer->share());
    }
    return least;
}

// The first move that a shown station of this kind makes in the phase.
template <class Station, class Phase, class Make>
std::optional<Move> AtAnyOf(engine::Object& panel, Phase phase, Make make) {
    for (auto* station : Active<Station>(panel))
        if (auto move = make(panel, *station, phase)) return move;
    return std::nullopt;
}

// Asks a kitchen's stations for a move phase by phase (`at` with the panel, a
// station's index and the phase), each phase in the stations' own order but
// `starting`, the phase that starts new dishes: there the station whose dish
// the least patient customer waits for (`Needs`, one order item kind a
// station) goes first, as a careful player starts it. A kitchen that cooks at
// once, under the instant-cook prop, would otherwise keep its first station
// busy making ahead while a customer waits for a dish of another.
template <class... Needs, class Phases, class Phase, class At>
std::optional<Move> ByPhase(engine::Object& panel, const Phases& phases, Phase starting, At at) {
    const std::array<float, sizeof...(Needs)> patience{LeastPatience<Needs>(panel)...};
    std::array<size_t, sizeof...(Needs)> order;
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return patience[a] != patience[b] ? patience[a] < patience[b] : a < b;
    });
    for (const Phase& phase : phases)
        for (size_t i = 0; i < order.size(); ++i)
            if (auto move = at(panel, phase == starting ? order[i] : i, phase)) return move;
    return std::nullopt;
}

// Pairs each plate holding food with an order of `open` it can still become,
// the exact ones first (`within` tells whether what a plate holds can still
// grow into an order), and takes the paired orders out of `open`; the plates
// left over cannot be used.
template <class Plate, class Config, class Within>
std::vector<std::pair<Plate*, std::optional<Config>>> AssignTaking(const std::vector<Plate*>& plates,
                                                                   std::vector<Config>& open, Within within) {
    std::vector<std::pair<Plate*, std::optional<Config>>> out;
    for (Plate* plate : plates)
        if (plate->HasFood()) out.emplace_back(plate, std::nullopt);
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

// The same pairing with the waiting orders first and then, once each of them
// has a plate, the plates left over with `expected`, the orders still to come:
// a plate is never held for a customer on the way in while one who sits waits.
template <class Plate, class Config, class Within>
std::vector<std::pair<Plate*, std::optional<Config>>> AssignAhead(const std::vector<Plate*>& plates,
                                                                  std::vector<Config> open,
                                                                  std::vector<Config> expected,
                                                                  Within within) {
    auto assigned = AssignTaking(plates, open, within);
    if (!open.empty()) return assigned;
    std::vector<Plate*> spare;
    for (auto& [plate, want] : assigned)
        if (!want) spare.push_back(plate);
    for (auto& [plate, later] : AssignTaking(spare, expected, within))
        for (auto& [each, want] : assigned)
            if (each == plate) want = later;
    return assigned;
}

// The places of `items`, for pairing a recipe's own records of its plates.
template <class T>
std::vector<T*> Pointers(std::vector<T>& items) {
    std::vector<T*> out;
    out.reserve(items.size());
    for (T& item : items) out.push_back(&item);
    return out;
}

// The same pairing, leaving the caller's orders as they are.
template <class Plate, class Config, class Within>
std::vector<std::pair<Plate*, std::optional<Config>>> Assign(const std::vector<Plate*>& plates,
                                                             std::vector<Config> open, Within within) {
    return AssignTaking(plates, open, within);
}

// Another pairing for making ahead: the plates are paired with the waiting
// orders first; then each of `coming`, the orders of the customers next to
// sit down, the first to sit first, takes a plate left over that holds it
// already, else one that can still become it. Unlike AssignAhead it does so
// even while a waiting order has no plate, for a station whose plates only
// one order can use at a time.
template <class Plate, class Config, class Within>
std::vector<std::pair<Plate*, std::optional<Config>>> AssignComing(const std::vector<Plate*>& plates,
                                                                   std::vector<Config> open,
                                                                   const std::vector<Config>& coming,
                                                                   Within within) {
    auto out = AssignTaking(plates, open, within);
    for (const Config& want : coming) {
        auto free = [&](bool exact) {
            return std::find_if(out.begin(), out.end(), [&](auto& mine) {
                Config have = mine.first->GetConfig();
                return !mine.second && (exact ? have == want : within(have, want));
            });
        };
        auto mine = free(true);
        if (mine == out.end()) mine = free(false);
        if (mine != out.end()) mine->second = want;
    }
    return out;
}

// Whether a topping should go now: the first plate without it (where the
// station puts it) is meant for an order that wants it, or is meant for none
// while an order that no plate is meant for could take it (`within` as for Assign).
template <class Plate, class Config, class Options, class Within>
bool ToppingFits(const std::vector<std::pair<Plate*, std::optional<Config>>>& assigned,
                 std::vector<Config> open, bool Options::* topping, Within within) {
    for (auto& [plate, want] : assigned) {
        if (!want) continue;
        if (auto it = std::find(open.begin(), open.end(), *want); it != open.end()) open.erase(it);
    }
    for (auto& [plate, want] : assigned) {
        Config have = plate->GetConfig();
        if (have.*topping) continue;
        if (want) return (*want).*topping;
        Config with = have;
        with.*topping = true;
        return std::any_of(open.begin(), open.end(), [&](const Config& c) { return within(with, c); });
    }
    return false;
}

// A dish that no waiting order takes goes to the bin only when it carries an
// option (a plain one suits any later order) and the level allows throwing away.
inline bool Binnable(bool hasOption = true) {
    const auto* level = gameplay::GameLogic::CurrentLevel();
    return hasOption && level && !level->noAbandon;
}

// Burnt food is thrown away to free its cooker, except where throwing food
// away breaks the level's rule: there the cooker stays burnt and the others
// carry on.
inline std::optional<Move> Burnt(kit::Station& station) {
    if (!Binnable()) return std::nullopt;
    for (kit::Cooker* cooker : station.Cookers())
        if (cooker->curState == kit::CommonMakeState::Hu && cooker->tapArea)
            return Move{&cooker->tapArea->object(), true};
    return std::nullopt;
}

// A done cooker is emptied onto a plate when one can take its food.
inline std::optional<Move> Lift(kit::Station& station, bool room = true) {
    if (!room) return std::nullopt;
    for (kit::Cooker* cooker : station.Cookers())
        if (cooker->curState == kit::CommonMakeState::Done && cooker->tapArea)
            return Move{&cooker->tapArea->object()};
    return std::nullopt;
}

// A cooker made in steps whose step waits for a tap on it (a skewer's flip).
inline std::optional<Move> StepTap(kit::Station& station) {
    for (kit::Cooker* cooker : station.Cookers())
        if (auto* stepped = dynamic_cast<kit::StepCooker*>(cooker);
            stepped && stepped->WaitsForTap() && cooker->tapArea)
            return Move{&cooker->tapArea->object()};
    return std::nullopt;
}

// The shown source of an ingredient that a cooker of the station waits for,
// from the store's list of ingredients and their sources.
inline std::optional<Move> Feed(
    kit::Station& station, const std::vector<std::pair<std::string, engine::Ref<engine::Object>>>& sources) {
    for (kit::Cooker* cooker : station.Cookers()) {
        auto* stepped = dynamic_cast<kit::StepCooker*>(cooker);
        if (!stepped) continue;
        for (const auto& [ingredient, source] : sources)
            if (stepped->WaitsFor(ingredient))
                if (auto move = Shown(source)) return move;
    }
    return std::nullopt;
}

}  // namespace playtest
