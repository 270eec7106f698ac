#pragma once
// The options of the stall's three dishes that have any: the buns and sweets
// of a dirty bun, the ice cream and fruit of an egg waffle, the pearls and
// beans of a grass jelly. An order item and a finished plate each hold their
// own copy and compare them. The order digits name them in another order
// than these fields; the level table says which digit is which.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace danzai {

struct ZZBConfig {
    bool haveQiaoKeLiBao = false;   // chocolate bun
    bool haveNaiYouBao = false;     // cream bun
    bool haveQuQi = false;          // cookie
    bool haveTianTianQuan = false;  // doughnut

    void Reset() { *this = {}; }
    ZZBConfig Copy() const { return *this; }
    bool Compare(const ZZBConfig& other) const { return *this == other; }
    bool operator==(const ZZBConfig&) const = default;

    static ZZBConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveQiaoKeLiBao"), options->Has("haveNaiYouBao"), options->Has("haveQuQi"),
                options->Has("haveTianTianQuan")};
    }
};

struct DanZaiConfig {
    bool haveBingQiLin = false;  // ice cream
    bool haveShuiGuo = false;    // fruit

    void Reset() { *this = {}; }
    DanZaiConfig Copy() const { return *this; }
    bool Compare(const DanZaiConfig& other) const { return *this == other; }
    bool operator==(const DanZaiConfig&) const = default;

    static DanZaiConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveBingQiLin"), options->Has("haveShuiGuo")};
    }
};

struct ShaoXianCaoConfig {
    bool haveDouDou = false;   // beans
    bool haveZhenZhu = false;  // pearls

    void Reset() { *this = {}; }
    ShaoXianCaoConfig Copy() const { return *this; }
    bool Compare(const ShaoXianCaoConfig& other) const { return *this == other; }
    bool operator==(const ShaoXianCaoConfig&) const = default;

    static ShaoXianCaoConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveDouDou"), options->Has("haveZhenZhu")};
    }
};

// What holds a dish's options: the finished one or the ordered one.
using ZZBInterFace = kit::OptionsHolder<ZZBConfig>;
using DanZaiInterFace = kit::OptionsHolder<DanZaiConfig>;
using ShaoXianCaoInterFace = kit::OptionsHolder<ShaoXianCaoConfig>;

}  // namespace danzai
