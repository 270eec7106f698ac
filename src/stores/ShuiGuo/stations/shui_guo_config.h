#pragma once
// The options of the stall's four dishes: the fruit a rice ball is rolled
// in, the two fruits of a bowl, the one or two fruits of a fountain plate
// and the drink's topping. A finished dish and the ordered one each keep
// their own copy; fruits compare as a multiset, in any order.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include <algorithm>
#include <vector>

namespace shuiguo {

struct NuoMiZiConfig {
    int type = 0;  // the fruit, 1 to 4; 0 none

    void Reset() { *this = {}; }
    NuoMiZiConfig Copy() const { return *this; }
    bool Compare(const NuoMiZiConfig& other) const { return type == other.type; }

    static NuoMiZiConfig From(const gamecore::FoodOptions* options) {
        int fruit = options ? options->Get("fruit") : 0;
        return {fruit >= 1 && fruit <= 4 ? fruit : 0};
    }
};

// Fruits in the order they came; none is never kept.
struct FruitsConfig {
    std::vector<int> types;

    void Reset() { types.clear(); }
    FruitsConfig Copy() const { return *this; }
    bool Compare(const FruitsConfig& other) const {
        if (types.size() != other.types.size()) return false;
        auto mine = types, theirs = other.types;
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        return mine == theirs;
    }

    // The fruits of an order: each nonzero digit, first then second, up to `most`.
    static FruitsConfig From(const gamecore::FoodOptions* options, int most) {
        FruitsConfig out;
        if (!options) return out;
        for (const char* name : {"fruitA", "fruitB"}) {
            int fruit = options->Get(name);
            if (fruit >= 1 && fruit <= most) out.types.push_back(fruit);
        }
        return out;
    }
};

struct ShuiGuoLaoConfig : FruitsConfig {
    ShuiGuoLaoConfig Copy() const { return *this; }
    static ShuiGuoLaoConfig From(const gamecore::FoodOptions* options) {
        return {FruitsConfig::From(options, 4)};
    }
};

struct PenQuanConfig : FruitsConfig {
    PenQuanConfig Copy() const { return *this; }
    static PenQuanConfig From(const gamecore::FoodOptions* options) {
        return {FruitsConfig::From(options, 3)};
    }
};

struct YinLiaoS5Config {
    bool haveP1 = false;

    void Reset() { *this = {}; }
    YinLiaoS5Config Copy() const { return *this; }
    bool Compare(const YinLiaoS5Config& other) const { return haveP1 == other.haveP1; }

    static YinLiaoS5Config From(const gamecore::FoodOptions* options) {
        return {options && options->Has("p1")};
    }
};

}  // namespace shuiguo
