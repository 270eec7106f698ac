#pragma once
// The options of the stall's four dishes: the type of a painted lantern, the
// topping of sweet dumplings (at most one of two) and of fried dumplings, and
// the type and topping of a river lantern. An order item and a finished dish
// each hold their own copy and compare them. The river lantern's order digit
// names its topping, 1 or 2: only 1 is the first.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace n2 {

struct HuaDengConfig {
    int type = 0;  // 1 to 3; 0 before one is taken

    void Reset() { *this = {}; }
    HuaDengConfig Copy() const { return *this; }
    bool Compare(const HuaDengConfig& other) const { return *this == other; }
    bool operator==(const HuaDengConfig&) const = default;

    static HuaDengConfig From(const gamecore::FoodOptions* options) {
        return options ? HuaDengConfig{options->Get("type")} : HuaDengConfig{};
    }
};

struct TangYuanConfig {
    bool haveP1 = false;
    bool haveP2 = false;

    void Reset() { *this = {}; }
    TangYuanConfig Copy() const { return *this; }
    bool Compare(const TangYuanConfig& other) const { return *this == other; }
    bool operator==(const TangYuanConfig&) const = default;

    static TangYuanConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveP1"), options->Has("haveP2")};
    }
};

struct ZhaTangYuanConfig {
    bool haveP1 = false;

    void Reset() { *this = {}; }
    ZhaTangYuanConfig Copy() const { return *this; }
    bool Compare(const ZhaTangYuanConfig& other) const { return *this == other; }
    bool operator==(const ZhaTangYuanConfig&) const = default;

    static ZhaTangYuanConfig From(const gamecore::FoodOptions* options) {
        return options ? ZhaTangYuanConfig{options->Has("haveP1")} : ZhaTangYuanConfig{};
    }
};

struct HeDengConfig {
    int type = 0;       // 1 to 3
    bool isP1 = false;  // the first topping; else the second

    void Reset() { *this = {}; }
    HeDengConfig Copy() const { return *this; }
    bool Compare(const HeDengConfig& other) const { return *this == other; }
    bool operator==(const HeDengConfig&) const = default;

    static HeDengConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Get("type"), options->Get("topping") == 1};
    }
};

using HuaDengInterFace = kit::OptionsHolder<HuaDengConfig>;
using TangYuanInterFace = kit::OptionsHolder<TangYuanConfig>;
using ZhaTangYuanInterFace = kit::OptionsHolder<ZhaTangYuanConfig>;
using HeDengInterFace = kit::OptionsHolder<HeDengConfig>;

}  // namespace n2
