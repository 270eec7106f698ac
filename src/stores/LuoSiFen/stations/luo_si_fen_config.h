#pragma once
// The options of the stall's four dishes: the two toppings of a bowl of
// snail noodles and of a shrimp cake, the one topping of the dumplings and
// of a fruit tea. An order item and a finished dish each hold their own copy
// and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace luosifen {

struct LuoSiFenConfig {
    bool haveP1 = false;
    bool haveP2 = false;

    void Reset() { *this = {}; }
    LuoSiFenConfig Copy() const { return *this; }
    bool Compare(const LuoSiFenConfig& other) const { return *this == other; }
    bool operator==(const LuoSiFenConfig&) const = default;

    static LuoSiFenConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveP1"), options->Has("haveP2")};
    }
};

// A shrimp cake's toppings read as a bowl's do.
using XiaBingConfig = LuoSiFenConfig;

struct FenJiaoConfig {
    bool haveP1 = false;

    void Reset() { *this = {}; }
    FenJiaoConfig Copy() const { return *this; }
    bool Compare(const FenJiaoConfig& other) const { return *this == other; }
    bool operator==(const FenJiaoConfig&) const = default;

    static FenJiaoConfig From(const gamecore::FoodOptions* options) {
        return {options && options->Has("haveP1")};
    }
};

// A fruit tea's topping reads as the dumplings' does.
using GuoChaConfig = FenJiaoConfig;

// What holds a dish's options: the finished one or the ordered one.
using LuoSiFenInterFace = kit::OptionsHolder<LuoSiFenConfig>;
using XiaBingInterFace = LuoSiFenInterFace;
using FenJiaoInterFace = kit::OptionsHolder<FenJiaoConfig>;
using GuoChaInterFace = FenJiaoInterFace;

}  // namespace luosifen
