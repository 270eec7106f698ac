#pragma once
// The options of the stall's two dishes that have any: the kind of a skewer
// and the meat of an iron-plate dish (every iron-plate dish carries the egg,
// so the egg is no option). An order item and a finished dish each hold
// their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

namespace shaokao {

NAMED_ENUM(ShaoKaoType, int, None = 0, Dou_Jin = 1, Yu_Mi = 2, La_Jiao = 3, Ji_Rou = 4, Xia = 5)
NAMED_ENUM(TieBanShaoType, int, None = 0, You_Yu = 1, Niu_Pai = 2, Sheng_Hao = 3)

struct ShaoKaoOptions {
    int shaoKao = 0;  // a ShaoKaoType

    bool operator==(const ShaoKaoOptions&) const = default;
    static ShaoKaoOptions From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("shaoKao") : 0};
    }
};
using ShaoKaoConfig = kit::OptionRecord<ShaoKaoOptions>;

struct TieBanShaoOptions {
    int tieBanShao = 0;  // a TieBanShaoType

    bool operator==(const TieBanShaoOptions&) const = default;
    static TieBanShaoOptions From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("tieBanShao") : 0};
    }
};
using TieBanShaoConfig = kit::OptionRecord<TieBanShaoOptions>;

// What holds a dish's options: the finished dish or the ordered one.
using ShaoKaoInterFace = kit::OptionsHolder<ShaoKaoConfig>;
using TieBanShaoInterFace = kit::OptionsHolder<TieBanShaoConfig>;

}  // namespace shaokao
