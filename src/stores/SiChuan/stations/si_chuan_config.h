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

struct DanHongGaoConfig {
    int type = 0;  // a DanHongGaoType

    void Reset() { *this = {}; }
    DanHongGaoConfig Copy() const { return *this; }
    bool Compare(const DanHongGaoConfig& other) const { return *this == other; }
    bool operator==(const DanHongGaoConfig&) const = default;

    static DanHongGaoConfig From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("type") : 0};
    }
};

struct DouHuaConfig {
    bool haveP1 = false;  // the topping
    bool haveP2 = false;  // the flatbread

    void Reset() { *this = {}; }
    DouHuaConfig Copy() const { return *this; }
    bool Compare(const DouHuaConfig& other) const { return *this == other; }
    bool operator==(const DouHuaConfig&) const = default;

    static DouHuaConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveP1"), options->Has("haveP2")};
    }
};

// Ice jelly and egg rolls each have one topping.
struct ToppingConfig {
    bool haveP1 = false;

    void Reset() { *this = {}; }
    ToppingConfig Copy() const { return *this; }
    bool Compare(const ToppingConfig& other) const { return *this == other; }
    bool operator==(const ToppingConfig&) const = default;

    static ToppingConfig From(const gamecore::FoodOptions* options) {
        return {options && options->Has("haveP1")};
    }
};
using BingFenConfig = ToppingConfig;
using DanJuanConfig = ToppingConfig;

// What holds a dish's options: the finished dish or the ordered one.
using DanHongGaoInterFace = kit::OptionsHolder<DanHongGaoConfig>;
using DouHuaInterFace = kit::OptionsHolder<DouHuaConfig>;
using ToppingInterFace = kit::OptionsHolder<ToppingConfig>;

}  // namespace sichuan
