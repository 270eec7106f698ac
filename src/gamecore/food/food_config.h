#pragma once
// One ordered dish: its number and the options the order asks for. The
// options are one small number per option of the dish, in the order its store
// declares them (a pancake's fried dough stick, lettuce and scallion: 1 asks
// for the topping); a dish without options carries none.

#include "gamecore/food/food_type.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gamecore {

struct FoodOptions {
    std::shared_ptr<const std::vector<std::string>> names;  // shared with the store's table
    std::vector<int> values;                                // one per name

    // The value of a named option; 0 for a name the dish does not have.
    int Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name) != 0; }
    friend bool operator==(const FoodOptions& a, const FoodOptions& b) { return a.values == b.values; }
};

struct FoodConfig {
    FoodType type = FoodType::None;
    std::shared_ptr<const FoodOptions> config;  // null for a dish without options
};

}  // namespace gamecore
