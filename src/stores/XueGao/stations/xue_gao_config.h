#pragma once
// The options of the stall's four dishes: a lolly's shape and the colour it
// was dipped in, the topping of a double-skin milk and of a sweet drink, the
// two toppings of a shaved ice. An order item and a finished dish each hold
// their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

#include <cstdint>

namespace xuegao {

NAMED_ENUM(XueGaoShape, int32_t, None = 0, Shape1 = 1, Shape2 = 2, Shape3 = 3)
// None: not dipped.
NAMED_ENUM(XueGaoColor, int32_t, None = 0, Color1 = 1, Color2 = 2)

struct XueGaoConfig {
    XueGaoShape shape = XueGaoShape::None;
    XueGaoColor color = XueGaoColor::None;  // None: not dipped

    void Reset() { *this = {}; }
    XueGaoConfig Copy() const { return *this; }
    bool Compare(const XueGaoConfig& other) const { return *this == other; }
    bool operator==(const XueGaoConfig&) const = default;

    static XueGaoConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {XueGaoShape(options->Get("shape")), XueGaoColor(options->Get("color"))};
    }
};

// A dish with one topping: the double-skin milk and the sweet drink.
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
using ShuangPiNaiConfig = ToppingConfig;
using TianTongConfig = ToppingConfig;

struct BaoBingConfig {
    bool haveP1 = false;
    bool haveP2 = false;

    void Reset() { *this = {}; }
    BaoBingConfig Copy() const { return *this; }
    bool Compare(const BaoBingConfig& other) const { return *this == other; }
    bool operator==(const BaoBingConfig&) const = default;

    static BaoBingConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveP1"), options->Has("haveP2")};
    }
};

// What holds a dish's options: the finished one or the ordered one.
using XueGaoInterFace = kit::OptionsHolder<XueGaoConfig>;
using BaoBingInterFace = kit::OptionsHolder<BaoBingConfig>;

}  // namespace xuegao
