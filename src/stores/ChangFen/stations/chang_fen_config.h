#pragma once
// The options of the stall's two dishes that have any: the toppings of a
// rice roll, and the kinds of the baskets on a dim-sum tray. An order item
// and a finished dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include <algorithm>
#include <vector>

namespace changfen {

struct ChangFenConfig {
    bool haveP1 = false;
    bool haveP2 = false;

    void Reset() { *this = {}; }
    ChangFenConfig Copy() const { return *this; }
    bool Compare(const ChangFenConfig& other) const { return *this == other; }
    bool operator==(const ChangFenConfig&) const = default;

    static ChangFenConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveP1"), options->Has("haveP2")};
    }
};

// The dim-sum kinds, 1 to 4; 0 is an empty place.
enum class ZaoChaType { None = 0, Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4 };

struct ZaoChaConfig {
    std::vector<ZaoChaType> types;  // in the order they were ordered or landed

    void Reset() { types.clear(); }
    ZaoChaConfig Copy() const { return *this; }
    // The same kinds the same number of times, in any order.
    bool Compare(const ZaoChaConfig& other) const {
        if (types.size() != other.types.size()) return false;
        auto mine = types, theirs = other.types;
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        return mine == theirs;
    }

    // Each basket digit of the order names a kind; 0 adds none.
    static ZaoChaConfig From(const gamecore::FoodOptions* options) {
        ZaoChaConfig config;
        if (!options) return config;
        for (int kind : options->values)
            if (kind >= 1 && kind <= 4) config.types.push_back(ZaoChaType(kind));
        return config;
    }
};

// What holds a dish's options: the finished one or the ordered one.
using ChangFenInterFace = kit::OptionsHolder<ChangFenConfig>;
using ZaoChaInterFace = kit::OptionsHolder<ZaoChaConfig>;

}  // namespace changfen
