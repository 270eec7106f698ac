#pragma once
// The options of the stall's four dishes: a popcorn's cup and flavour, a
// cake roll's topping, a balloon's kind and a drink's flavour. An order item
// and a finished dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace youleyuan {

// The popcorn's flavours, by the sugar it was popped in; None for no popcorn.
enum class BaoMiHuaType { None = 0, T1 = 1, T2 = 2, T3 = 3 };

struct BaoMiHuaOptions {
    bool isBei1 = true;  // the small cup; false: the large one
    BaoMiHuaType type = BaoMiHuaType::None;

    bool operator==(const BaoMiHuaOptions&) const = default;
    // The order's cup digit is 1 for the small cup and any other for the large one.
    static BaoMiHuaOptions From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Get("bei") == 1, static_cast<BaoMiHuaType>(options->Get("type"))};
    }
};
using BaoMiHuaConfig = kit::OptionRecord<BaoMiHuaOptions>;

// A cake roll carries at most one topping; no order asks for both.
struct DanGaoS4Options {
    bool haveP1 = false;
    bool haveP2 = false;

    bool operator==(const DanGaoS4Options&) const = default;
    static DanGaoS4Options From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Get("haveP1") == 1, options->Get("haveP2") == 1};
    }
};
using DanGaoS4Config = kit::OptionRecord<DanGaoS4Options>;

// The balloon's kinds: the first, the second, or both tied together.
enum class QiQiuType { None = 0, Type1 = 1, Type2 = 2, TypeMix = 3 };

struct QiQiuOptions {
    QiQiuType type = QiQiuType::None;

    bool operator==(const QiQiuOptions&) const = default;
    static QiQiuOptions From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {static_cast<QiQiuType>(options->Get("type"))};
    }
};
using QiQiuConfig = kit::OptionRecord<QiQiuOptions>;

struct YinLiaoS4Options {
    bool isT1 = false;  // the first flavour; false: the second

    bool operator==(const YinLiaoS4Options&) const = default;
    // The order's flavour digit is 1 for the first flavour and any other for the second.
    static YinLiaoS4Options From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Get("flavour") == 1};
    }
};
using YinLiaoS4Config = kit::OptionRecord<YinLiaoS4Options>;

// What holds a dish's options: the finished dish or the ordered one.
using BaoMiHuaInterFace = kit::OptionsHolder<BaoMiHuaConfig>;
using DanGaoS4Interface = kit::OptionsHolder<DanGaoS4Config>;
using QiQiuInterFace = kit::OptionsHolder<QiQiuConfig>;
using YinLiaoS4InterFace = kit::OptionsHolder<YinLiaoS4Config>;

}  // namespace youleyuan
