#pragma once
// The options of the stall's two dishes that have any: the skewers of a wrap
// (one or two, of two kinds, in any order) with its topping, and the two
// toppings of a mutton soup. An order item and a finished dish each hold
// their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

#include <vector>

namespace shandong {

NAMED_ENUM(ZiBoChuanType, int, None = 0, Type1 = 1, Type2 = 2)

struct ZiBoBingOptions {
    bool haveP1 = false;
    std::vector<ZiBoChuanType> types;  // one entry a skewer, in the order laid or ordered

    // The same skewers in any order, and the same topping.
    bool operator==(const ZiBoBingOptions& other) const {
        return haveP1 == other.haveP1 && kit::SameEntries(types, other.types);
    }
    // The order's digits: the first skewer's kind, the second's (0: none), the topping.
    static ZiBoBingOptions From(const gamecore::FoodOptions* options) {
        ZiBoBingOptions config;
        if (!options) return config;
        for (const char* place : {"chuan1", "chuan2"}) {
            int kind = options->Get(place);
            // A digit that names no kind lays no skewer.
            if (kind == int(ZiBoChuanType::Type1) || kind == int(ZiBoChuanType::Type2))
                config.types.push_back(ZiBoChuanType(kind));
        }
        config.haveP1 = options->Has("haveP1");
        return config;
    }
};
using ZiBoBingConfig = kit::OptionRecord<ZiBoBingOptions>;

struct YangTangOptions {
    bool haveP1 = false;
    bool haveP2 = false;

    bool operator==(const YangTangOptions&) const = default;
    static YangTangOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<YangTangOptions>(options, "haveP1", "haveP2");
    }
};
using YangTangConfig = kit::OptionRecord<YangTangOptions>;

// What holds a dish's options: the finished dish or the ordered one.
using ZiBoBingInterFace = kit::OptionsHolder<ZiBoBingConfig>;
using YangTangInterFace = kit::OptionsHolder<YangTangConfig>;

}  // namespace shandong
