#pragma once
// The options of the stall's four dishes: the type of a painted lantern, the
// topping of sweet dumplings (at most one of two) and of fried dumplings, and
// the type and topping of a river lantern. An order item and a finished dish
// each hold their own copy and compare them. The river lantern's order digit
// names its topping, 1 or 2: only 1 is the first.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace n2 {

struct HuaDengOptions {
    int type = 0;  // 1 to 3; 0 before one is taken

    bool operator==(const HuaDengOptions&) const = default;
    static HuaDengOptions From(const gamecore::FoodOptions* options) {
        return options ? HuaDengOptions{options->Get("type")} : HuaDengOptions{};
    }
};
using HuaDengConfig = kit::OptionRecord<HuaDengOptions>;

struct TangYuanOptions {
    bool haveP1 = false;
    bool haveP2 = false;

    bool operator==(const TangYuanOptions&) const = default;
    static TangYuanOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<TangYuanOptions>(options, "haveP1", "haveP2");
    }
};
using TangYuanConfig = kit::OptionRecord<TangYuanOptions>;

using ZhaTangYuanConfig = kit::ToppingConfig;

struct HeDengOptions {
    int type = 0;       // 1 to 3
    bool isP1 = false;  // the first topping; else the second

    bool operator==(const HeDengOptions&) const = default;
    static HeDengOptions From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Get("type"), options->Get("topping") == 1};
    }
};
using HeDengConfig = kit::OptionRecord<HeDengOptions>;

using HuaDengInterFace = kit::OptionsHolder<HuaDengConfig>;
using TangYuanInterFace = kit::OptionsHolder<TangYuanConfig>;
using ZhaTangYuanInterFace = kit::OptionsHolder<ZhaTangYuanConfig>;
using HeDengInterFace = kit::OptionsHolder<HeDengConfig>;

}  // namespace n2
