#pragma once
// The options of the shop's two dishes that have any: a fried egg and bacon
// on the bread, cream and fruit on the cake. An order item and a finished
// plate each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace dangao {

struct MianBaoOptions {
    bool haveJianDan = false;  // fried egg
    bool havePeiGen = false;   // bacon

    bool operator==(const MianBaoOptions&) const = default;
    static MianBaoOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<MianBaoOptions>(options, "haveJianDan", "havePeiGen");
    }
};
using MianBaoConfig = kit::OptionRecord<MianBaoOptions>;

struct DanGaoOptions {
    bool haveNaiYou = false;   // cream
    bool haveShuiGuo = false;  // fruit

    bool operator==(const DanGaoOptions&) const = default;
    static DanGaoOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<DanGaoOptions>(options, "haveNaiYou", "haveShuiGuo");
    }
};
using DanGaoConfig = kit::OptionRecord<DanGaoOptions>;

// What holds a plate's options: the finished dish or the ordered one.
using MianBaoInterFace = kit::OptionsHolder<MianBaoConfig>;
using DanGaoInterFace = kit::OptionsHolder<DanGaoConfig>;

}  // namespace dangao
