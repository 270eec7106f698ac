#pragma once
// The options of the stall's two dishes that have any: garnish on the meat
// bun, a chicken leg and greens on the fried rice. The filling of a bun and
// the rice itself are no options: a plate cannot be served without them. An
// order item and a finished dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace roujiamo {

struct RouJiaMoOptions {
    bool haveDianCai = false;  // garnish

    bool operator==(const RouJiaMoOptions&) const = default;
    static RouJiaMoOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<RouJiaMoOptions>(options, "haveDianCai");
    }
};
using RouJiaMoConfig = kit::OptionRecord<RouJiaMoOptions>;

struct ChaoFanOptions {
    bool haveQingCai = false;  // greens
    bool haveJiTui = false;    // chicken leg

    bool operator==(const ChaoFanOptions&) const = default;
    static ChaoFanOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<ChaoFanOptions>(options, "haveQingCai", "haveJiTui");
    }
};
using ChaoFanConfig = kit::OptionRecord<ChaoFanOptions>;

// What holds a bun's or a rice plate's options: the finished dish or the ordered one.
using RouJiaMoInterFace = kit::OptionsHolder<RouJiaMoConfig>;
using ChaoFanInterFace = kit::OptionsHolder<ChaoFanConfig>;

}  // namespace roujiamo
