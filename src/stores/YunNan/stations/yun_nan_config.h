#pragma once
// The options of the kitchen's four dishes: the soup in a bowl of noodles,
// the kind of pineapple rice, and the topping on the chicken and on the fish.
// An order item and a finished dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

namespace yunnan {

// The two soups: a golden chicken broth and a red chilli one.
NAMED_ENUM(GuoQiaoMiXianType, int, None = 0, T1 = 1, T2 = 2)
NAMED_ENUM(BoLuoFanType, int, None = 0, T1 = 1, T2 = 2, T3 = 3)

// A dish whose one option is a kind, read from its order digit.
template <class Type>
struct KindOptions {
    Type type = Type::None;

    bool operator==(const KindOptions&) const = default;
    static KindOptions From(const gamecore::FoodOptions* options) {
        return {static_cast<Type>(options ? options->Get("type") : 0)};
    }
};
template <class Type>
using KindConfig = kit::OptionRecord<KindOptions<Type>>;

// A dish that comes with or without its topping.
using ToppingConfig = kit::ToppingConfig;

using GuoQiaoMiXianConfig = KindConfig<GuoQiaoMiXianType>;
using BoLuoFanConfig = KindConfig<BoLuoFanType>;
using QiGuoJiConfig = ToppingConfig;
using KaoYuConfig = ToppingConfig;

// What holds a dish's options: the finished dish or the ordered one.
using GuoQiaoMiXianInterFace = kit::OptionsHolder<GuoQiaoMiXianConfig>;
using BoLuoFanInterFace = kit::OptionsHolder<BoLuoFanConfig>;
using QiGuoJiInterFace = kit::OptionsHolder<QiGuoJiConfig>;
using KaoYuInterFace = kit::OptionsHolder<KaoYuConfig>;

}  // namespace yunnan
