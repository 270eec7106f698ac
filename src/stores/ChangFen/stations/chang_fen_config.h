#pragma once
// The options of the stall's two dishes that have any: the toppings of a
// rice roll, and the kinds of the baskets on a dim-sum tray. An order item
// and a finished dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include <vector>

namespace changfen {

struct ChangFenOptions {
    bool haveP1 = false;
    bool haveP2 = false;

    bool operator==(const ChangFenOptions&) const = default;
    static ChangFenOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<ChangFenOptions>(options, "haveP1", "haveP2");
    }
};
using ChangFenConfig = kit::OptionRecord<ChangFenOptions>;

// The dim-sum kinds, 1 to 4; 0 is an empty place.
enum class ZaoChaType { None = 0, Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4 };

struct ZaoChaOptions {
    std::vector<ZaoChaType> types;  // in the order they were ordered or landed

    // The same kinds the same number of times, in any order.
    bool operator==(const ZaoChaOptions& other) const { return kit::SameEntries(types, other.types); }
    // Each basket digit of the order names a kind; 0 adds none.
    static ZaoChaOptions From(const gamecore::FoodOptions* options) {
        ZaoChaOptions config;
        if (!options) return config;
        for (int kind : options->values)
            if (kind >= 1 && kind <= 4) config.types.push_back(ZaoChaType(kind));
        return config;
    }
};
using ZaoChaConfig = kit::OptionRecord<ZaoChaOptions>;

// What holds a dish's options: the finished one or the ordered one.
using ChangFenInterFace = kit::OptionsHolder<ChangFenConfig>;
using ZaoChaInterFace = kit::OptionsHolder<ZaoChaConfig>;

}  // namespace changfen
