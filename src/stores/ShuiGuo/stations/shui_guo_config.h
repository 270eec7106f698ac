#pragma once
// The options of the stall's four dishes: the fruit a rice ball is rolled
// in, the two fruits of a bowl, the one or two fruits of a fountain plate
// and the drink's topping. A finished dish and the ordered one each keep
// their own copy; fruits compare as a multiset, in any order.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include <vector>

namespace shuiguo {

struct NuoMiZiOptions {
    int type = 0;  // the fruit, 1 to 4; 0 none

    bool operator==(const NuoMiZiOptions&) const = default;
    static NuoMiZiOptions From(const gamecore::FoodOptions* options) {
        int fruit = options ? options->Get("fruit") : 0;
        return {fruit >= 1 && fruit <= 4 ? fruit : 0};
    }
};
using NuoMiZiConfig = kit::OptionRecord<NuoMiZiOptions>;

// Fruits in the order they came, each 1 to `Most`; none is never kept.
template <int Most>
struct FruitsOptions {
    std::vector<int> types;

    bool operator==(const FruitsOptions& other) const { return kit::SameEntries(types, other.types); }
    // The fruits of an order: each nonzero digit, first then second, up to `Most`.
    static FruitsOptions From(const gamecore::FoodOptions* options) {
        FruitsOptions out;
        if (!options) return out;
        for (const char* name : {"fruitA", "fruitB"}) {
            int fruit = options->Get(name);
            if (fruit >= 1 && fruit <= Most) out.types.push_back(fruit);
        }
        return out;
    }
};
using ShuiGuoLaoConfig = kit::OptionRecord<FruitsOptions<4>>;
using PenQuanConfig = kit::OptionRecord<FruitsOptions<3>>;

struct YinLiaoS5Options {
    bool haveP1 = false;

    bool operator==(const YinLiaoS5Options&) const = default;
    static YinLiaoS5Options From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<YinLiaoS5Options>(options, "p1");
    }
};
using YinLiaoS5Config = kit::OptionRecord<YinLiaoS5Options>;

// What holds a dish's options: the finished one or the ordered one.
using NuoMiZiInterFace = kit::OptionsHolder<NuoMiZiConfig>;
using ShuiGuoLaoInterFace = kit::OptionsHolder<ShuiGuoLaoConfig>;
using PenQuanInterFace = kit::OptionsHolder<PenQuanConfig>;
using YinLiaoS5InterFace = kit::OptionsHolder<YinLiaoS5Config>;

}  // namespace shuiguo
