#pragma once
// The options of the stall's three dishes that have any: the vegetables and
// meat on a tray of buns or a plate of noodles, the chilli in a bowl of soup.
// An order item and a finished plate each hold their own copy and compare
// them. The order digits name them in the order of these fields.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace xinjiang {

// A tray of buns and a plate of noodles take the same two toppings.
struct ToppingsOptions {
    bool haveCai = false;  // vegetables
    bool haveRou = false;  // meat

    bool operator==(const ToppingsOptions&) const = default;
    static ToppingsOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<ToppingsOptions>(options, "haveCai", "haveRou");
    }
};
using ToppingsConfig = kit::OptionRecord<ToppingsOptions>;

using KaoBaoZiConfig = ToppingsConfig;
using ChaoMianConfig = ToppingsConfig;

struct WanZiTangOptions {
    bool haveLaJiao = false;  // chilli

    bool operator==(const WanZiTangOptions&) const = default;
    static WanZiTangOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<WanZiTangOptions>(options, "haveLaJiao");
    }
};
using WanZiTangConfig = kit::OptionRecord<WanZiTangOptions>;

// What holds a dish's options: the finished one or the ordered one.
using KaoBaoZiInterFace = kit::OptionsHolder<KaoBaoZiConfig>;
using ChaoMianInterFace = kit::OptionsHolder<ChaoMianConfig>;
using WanZiTangInterFace = kit::OptionsHolder<WanZiTangConfig>;

}  // namespace xinjiang
