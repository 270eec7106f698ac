#pragma once
// The pancake's options: which of the three toppings it carries. An order
// item and a finished pancake each keep their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace jianbing {

struct JianBingConfig {
    bool haveYouTiao = false;   // fried dough stick
    bool haveShengCai = false;  // lettuce
    bool haveCong = false;      // scallion

    void Reset() { *this = {}; }
    JianBingConfig Copy() const { return *this; }
    bool Compare(const JianBingConfig& other) const { return *this == other; }
    bool operator==(const JianBingConfig&) const = default;

    // From an order's options; none reads as a plain pancake.
    static JianBingConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveYouTiao"), options->Has("haveShengCai"), options->Has("haveCong")};
    }
};

// What holds a pancake's options: a finished pancake or an ordered one.
using JianBingInterFace = kit::OptionsHolder<JianBingConfig>;

}  // namespace jianbing
