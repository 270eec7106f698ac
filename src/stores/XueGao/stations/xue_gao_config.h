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

struct XueGaoOptions {
    XueGaoShape shape = XueGaoShape::None;
    XueGaoColor color = XueGaoColor::None;  // None: not dipped

    bool operator==(const XueGaoOptions&) const = default;
    static XueGaoOptions From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {XueGaoShape(options->Get("shape")), XueGaoColor(options->Get("color"))};
    }
};
using XueGaoConfig = kit::OptionRecord<XueGaoOptions>;

// A dish with one topping: the double-skin milk and the sweet drink.
using ToppingConfig = kit::ToppingConfig;
using ShuangPiNaiConfig = ToppingConfig;
using TianTongConfig = ToppingConfig;

struct BaoBingOptions {
    bool haveP1 = false;
    bool haveP2 = false;

    bool operator==(const BaoBingOptions&) const = default;
    static BaoBingOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<BaoBingOptions>(options, "haveP1", "haveP2");
    }
};
using BaoBingConfig = kit::OptionRecord<BaoBingOptions>;

// What holds a dish's options: the finished one or the ordered one.
using XueGaoInterFace = kit::OptionsHolder<XueGaoConfig>;
using BaoBingInterFace = kit::OptionsHolder<BaoBingConfig>;
using ShuangPiNaiInterFace = kit::OptionsHolder<ShuangPiNaiConfig>;
using TianTongInterFace = kit::OptionsHolder<TianTongConfig>;

}  // namespace xuegao
