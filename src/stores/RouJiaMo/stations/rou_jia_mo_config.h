#pragma once
// The options of the stall's two dishes that have any: garnish on the meat
// bun, a chicken leg and greens on the fried rice. The filling of a bun and
// the rice itself are no options: a plate cannot be served without them. An
// order item and a finished dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace roujiamo {

struct RouJiaMoConfig {
    bool haveDianCai = false;  // garnish

    void Reset() { *this = {}; }
    RouJiaMoConfig Copy() const { return *this; }
    bool Compare(const RouJiaMoConfig& other) const { return *this == other; }
    bool operator==(const RouJiaMoConfig&) const = default;

    static RouJiaMoConfig From(const gamecore::FoodOptions* options) {
        return {options && options->Has("haveDianCai")};
    }
};

struct ChaoFanConfig {
    bool haveQingCai = false;  // greens
    bool haveJiTui = false;    // chicken leg

    void Reset() { *this = {}; }
    ChaoFanConfig Copy() const { return *this; }
    bool Compare(const ChaoFanConfig& other) const { return *this == other; }
    bool operator==(const ChaoFanConfig&) const = default;

    static ChaoFanConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveQingCai"), options->Has("haveJiTui")};
    }
};

// What holds a bun's or a rice plate's options: the finished dish or the ordered one.
using RouJiaMoInterFace = kit::OptionsHolder<RouJiaMoConfig>;
using ChaoFanInterFace = kit::OptionsHolder<ChaoFanConfig>;

}  // namespace roujiamo
