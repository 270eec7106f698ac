#pragma once
// The options of the stall's three dishes. A coffee is in cup 1 or cup 2,
// of a kind (plain, with milk, with lemon) and with or without its topping;
// a cream puff has filling T1 or T2 and each of two toppings or not; a
// merchandise cup is cup T1 or T2 with exactly one of two toppings. An
// order item and a finished dish each hold their own copy and compare them.
// The order digits that choose between two things ask for the first with 1
// and for the second with any other digit.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

namespace kafei {

NAMED_ENUM(KaFei12Type, int, None = 0, Mei_Shi = 1, Niu_Nai = 2, Ning_Meng = 3)

struct KaFei12Options {
    bool isT1 = true;  // cup 1; cup 2 when false
    KaFei12Type type = KaFei12Type::None;
    bool haveP1 = false;

    bool operator==(const KaFei12Options&) const = default;
    static KaFei12Options From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Get("isT1") == 1, KaFei12Type(options->Get("type")), options->Has("haveP1")};
    }
};
using KaFei12Config = kit::OptionRecord<KaFei12Options>;

struct PaoFuOptions {
    bool isT1 = false;  // filling T1; T2 when false
    bool haveP1 = false;
    bool haveP2 = false;

    bool operator==(const PaoFuOptions&) const = default;
    static PaoFuOptions From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Get("isT1") == 1, options->Has("haveP1"), options->Has("haveP2")};
    }
};
using PaoFuConfig = kit::OptionRecord<PaoFuOptions>;

struct ZhouBianOptions {
    bool isT1 = false;  // cup T1; T2 when false
    bool isP1 = false;  // topping P1; P2 when false

    bool operator==(const ZhouBianOptions&) const = default;
    static ZhouBianOptions From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Get("isT1") == 1, options->Get("isP1") == 1};
    }
};
using ZhouBianConfig = kit::OptionRecord<ZhouBianOptions>;

// What holds a dish's options: the finished one or the ordered one.
using KaFei12InterFace = kit::OptionsHolder<KaFei12Config>;
using PaoFuInterFace = kit::OptionsHolder<PaoFuConfig>;
using ZhouBianInterFace = kit::OptionsHolder<ZhouBianConfig>;

}  // namespace kafei
