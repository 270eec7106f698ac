#pragma once
// The options of the stall's four dishes: a wheel cake's filling, a tofu
// pudding's topping and flatbread, and the toppings of ice jelly and egg
// rolls. An order item and a finished dish each hold their own copy and
// compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

namespace sichuan {

NAMED_ENUM(DanHongGaoType, int, None = 0, T1 = 1, T2 = 2, T3 = 3, T4 = 4, T5 = 5)

struct DanHongGaoOptions {
    int type = 0;  // a DanHongGaoType

    bool operator==(const DanHongGaoOptions&) const = default;
    static DanHongGaoOptions From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("type") : 0};
    }
};
using DanHongGaoConfig = kit::OptionRecord<DanHongGaoOptions>;

struct DouHuaOptions {
    bool haveP1 = false;  // the topping
    bool haveP2 = false;  // the flatbread

    bool operator==(const DouHuaOptions&) const = default;
    static DouHuaOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<DouHuaOptions>(options, "haveP1", "haveP2");
    }
};
using DouHuaConfig = kit::OptionRecord<DouHuaOptions>;

// Ice jelly and egg rolls each have one topping.
using ToppingConfig = kit::ToppingConfig;
using BingFenConfig = ToppingConfig;
using DanJuanConfig = ToppingConfig;

// What holds a dish's options: the finished dish or the ordered one.
using DanHongGaoInterFace = kit::OptionsHolder<DanHongGaoConfig>;
using DouHuaInterFace = kit::OptionsHolder<DouHuaConfig>;
using BingFenInterFace = kit::OptionsHolder<BingFenConfig>;
using DanJuanInterFace = kit::OptionsHolder<DanJuanConfig>;

}  // namespace sichuan
