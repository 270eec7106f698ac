#pragma once
// The options of the stall's two dishes that have any: tofu skin and noodles
// in the hotpot, soup and a fried egg on the claypot rice. An order item and
// a finished dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace huoguo {

struct HuoGuoOptions {
    bool haveYouDie = false;  // tofu skin
    bool haveMian = false;    // noodles

    bool operator==(const HuoGuoOptions&) const = default;
    static HuoGuoOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<HuoGuoOptions>(options, "haveYouDie", "haveMian");
    }
};
using HuoGuoConfig = kit::OptionRecord<HuoGuoOptions>;

struct BaoZaiFanOptions {
    bool haveTang = false;     // soup
    bool haveJianDan = false;  // fried egg

    bool operator==(const BaoZaiFanOptions&) const = default;
    static BaoZaiFanOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<BaoZaiFanOptions>(options, "haveTang", "haveJianDan");
    }
};
using BaoZaiFanConfig = kit::OptionRecord<BaoZaiFanOptions>;

// What holds a dish's options: the finished dish or the ordered one.
using HuoGuoInterface = kit::OptionsHolder<HuoGuoConfig>;
using BaoZaiFanInterFace = kit::OptionsHolder<BaoZaiFanConfig>;

}  // namespace huoguo
