#pragma once
// The pancake's options: which of the three toppings it carries. An order
// item and a finished pancake each keep their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace jianbing {

struct JianBingOptions {
    bool haveYouTiao = false;   // fried dough stick
    bool haveShengCai = false;  // lettuce
    bool haveCong = false;      // scallion

    bool operator==(const JianBingOptions&) const = default;
    // From an order's options; none reads as a plain pancake.
    static JianBingOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<JianBingOptions>(options, "haveYouTiao", "haveShengCai", "haveCong");
    }
};
using JianBingConfig = kit::OptionRecord<JianBingOptions>;

// What holds a pancake's options: a finished pancake or an ordered one.
using JianBingInterFace = kit::OptionsHolder<JianBingConfig>;

}  // namespace jianbing
