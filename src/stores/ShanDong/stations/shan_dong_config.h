#pragma once
// The options of the stall's two dishes that have any: the skewers of a wrap
// (one or two, of two kinds, in any order) with its topping, and the two
// toppings of a mutton soup. An order item and a finished dish each hold
// their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

#include <algorithm>
#include <vector>

namespace shandong {

NAMED_ENUM(ZiBoChuanType, int, None = 0, Type1 = 1, Type2 = 2)

struct ZiBoBingConfig {
    bool haveP1 = false;
    std::vector<ZiBoChuanType> types;  // one entry a skewer, in the order laid or ordered

    void Reset() { *this = {}; }
    ZiBoBingConfig Copy() const { return *this; }
    // The same skewers in any order, and the same topping.
    bool Compare(const ZiBoBingConfig& other) const {
        if (haveP1 != other.haveP1 || types.size() != other.types.size()) return false;
        auto mine = types, theirs = other.types;
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        return mine == theirs;
    }

    // The order's digits: the first skewer's kind, the second's (0: none), the topping.
    static ZiBoBingConfig From(const gamecore::FoodOptions* options) {
        ZiBoBingConfig config;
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

struct YangTangConfig {
    bool haveP1 = false;
    bool haveP2 = false;

    void Reset() { *this = {}; }
    YangTangConfig Copy() const { return *this; }
    bool Compare(const YangTangConfig& other) const { return *this == other; }
    bool operator==(const YangTangConfig&) const = default;

    static YangTangConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveP1"), options->Has("haveP2")};
    }
};

// What holds a dish's options: the finished dish or the ordered one.
using ZiBoBingInterFace = kit::OptionsHolder<ZiBoBingConfig>;
using YangTangInterFace = kit::OptionsHolder<YangTangConfig>;

}  // namespace shandong
