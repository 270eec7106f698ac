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

struct ShaoKaoConfig {
    int shaoKao = 0;  // a ShaoKaoType

    void Reset() { *this = {}; }
    ShaoKaoConfig Copy() const { return *this; }
    bool Compare(const ShaoKaoConfig& other) const { return *this == other; }
    bool operator==(const ShaoKaoConfig&) const = default;

    static ShaoKaoConfig From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("shaoKao") : 0};
    }
};

struct TieBanShaoConfig {
    int tieBanShao = 0;  // a TieBanShaoType

    void Reset() { *this = {}; }
    TieBanShaoConfig Copy() const { return *this; }
    bool Compare(const TieBanShaoConfig& other) const { return *this == other; }
    bool operator==(const TieBanShaoConfig&) const = default;

    static TieBanShaoConfig From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("tieBanShao") : 0};
    }
};

// What holds a dish's options: the finished dish or the ordered one.
using ShaoKaoInterFace = kit::OptionsHolder<ShaoKaoConfig>;
using TieBanShaoInterFace = kit::OptionsHolder<TieBanShaoConfig>;

}  // namespace shaokao
