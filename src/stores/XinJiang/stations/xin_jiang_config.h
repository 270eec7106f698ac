#pragma once
// The options of the stall's three dishes that have any: the vegetables and
// meat on a tray of buns or a plate of noodles, the chilli in a bowl of soup.
// An order item and a finished plate each hold their own copy and compare
// them. The order digits name them in the order of these fields.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace xinjiang {

// A tray of buns and a plate of noodles take the same two toppings.
struct ToppingsConfig {
    bool haveCai = false;  // vegetables
    bool haveRou = false;  // meat

    void Reset() { *this = {}; }
    ToppingsConfig Copy() const { return *this; }
    bool Compare(const ToppingsConfig& other) const { return *this == other; }
    bool operator==(const ToppingsConfig&) const = default;

    static ToppingsConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveCai"), options->Has("haveRou")};
    }
};

using KaoBaoZiConfig = ToppingsConfig;
using ChaoMianConfig = ToppingsConfig;

struct WanZiTangConfig {
    bool haveLaJiao = false;  // chilli

    void Reset() { *this = {}; }
    WanZiTangConfig Copy() const { return *this; }
    bool Compare(const WanZiTangConfig& other) const { return *this == other; }
    bool operator==(const WanZiTangConfig&) const = default;

    static WanZiTangConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveLaJiao")};
    }
};

// What holds a dish's options: the finished one or the ordered one.
using KaoBaoZiInterFace = kit::OptionsHolder<KaoBaoZiConfig>;
using ChaoMianInterFace = kit::OptionsHolder<ChaoMianConfig>;
using WanZiTangInterFace = kit::OptionsHolder<WanZiTangConfig>;

}  // namespace xinjiang
