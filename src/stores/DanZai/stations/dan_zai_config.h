#pragma once
// The options of the stall's three dishes that have any: the buns and sweets
// of a dirty bun, the ice cream and fruit of an egg waffle, the pearls and
// beans of a grass jelly. An order item and a finished plate each hold their
// own copy and compare them. The order digits name them in another order
// than these fields; the level table says which digit is which.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace danzai {

struct ZZBOptions {
    bool haveQiaoKeLiBao = false;   // chocolate bun
    bool haveNaiYouBao = false;     // cream bun
    bool haveQuQi = false;          // cookie
    bool haveTianTianQuan = false;  // doughnut

    bool operator==(const ZZBOptions&) const = default;
    static ZZBOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<ZZBOptions>(options, "haveQiaoKeLiBao", "haveNaiYouBao", "haveQuQi",
                                          "haveTianTianQuan");
    }
};
using ZZBConfig = kit::OptionRecord<ZZBOptions>;

struct DanZaiOptions {
    bool haveBingQiLin = false;  // ice cream
    bool haveShuiGuo = false;    // fruit

    bool operator==(const DanZaiOptions&) const = default;
    static DanZaiOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<DanZaiOptions>(options, "haveBingQiLin", "haveShuiGuo");
    }
};
using DanZaiConfig = kit::OptionRecord<DanZaiOptions>;

struct ShaoXianCaoOptions {
    bool haveDouDou = false;   // beans
    bool haveZhenZhu = false;  // pearls

    bool operator==(const ShaoXianCaoOptions&) const = default;
    static ShaoXianCaoOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<ShaoXianCaoOptions>(options, "haveDouDou", "haveZhenZhu");
    }
};
using ShaoXianCaoConfig = kit::OptionRecord<ShaoXianCaoOptions>;

// What holds a dish's options: the finished one or the ordered one.
using ZZBInterFace = kit::OptionsHolder<ZZBConfig>;
using DanZaiInterFace = kit::OptionsHolder<DanZaiConfig>;
using ShaoXianCaoInterFace = kit::OptionsHolder<ShaoXianCaoConfig>;

}  // namespace danzai
