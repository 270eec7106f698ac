#pragma once
// The options of the stall's four dishes: the two toppings of a bowl of
// snail noodles and of a shrimp cake, the one topping of the dumplings and
// of a fruit tea. An order item and a finished dish each hold their own copy
// and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace luosifen {

struct LuoSiFenOptions {
    bool haveP1 = false;
    bool haveP2 = false;

    bool operator==(const LuoSiFenOptions&) const = default;
    static LuoSiFenOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<LuoSiFenOptions>(options, "haveP1", "haveP2");
    }
};
using LuoSiFenConfig = kit::OptionRecord<LuoSiFenOptions>;

// A shrimp cake's toppings read as a bowl's do.
using XiaBingConfig = LuoSiFenConfig;

using FenJiaoConfig = kit::ToppingConfig;

// A fruit tea's topping reads as the dumplings' does.
using GuoChaConfig = FenJiaoConfig;

// What holds a dish's options: the finished one or the ordered one.
using LuoSiFenInterFace = kit::OptionsHolder<LuoSiFenConfig>;
using XiaBingInterFace = LuoSiFenInterFace;
using FenJiaoInterFace = kit::OptionsHolder<FenJiaoConfig>;
using GuoChaInterFace = FenJiaoInterFace;

}  // namespace luosifen
