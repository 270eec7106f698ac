#pragma once
// The options of the stall's two dishes that have any: greens and egg on the
// rice noodles, sauce on the fried dumplings. An order item and a finished
// dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace mixian {

struct MiXianOptions {
    bool haveCai = false;  // greens
    bool haveDan = false;  // egg

    bool operator==(const MiXianOptions&) const = default;
    static MiXianOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<MiXianOptions>(options, "haveCai", "haveDan");
    }
};
using MiXianConfig = kit::OptionRecord<MiXianOptions>;

struct JianJiaoOptions {
    bool haveJiang = false;  // sauce

    bool operator==(const JianJiaoOptions&) const = default;
    static JianJiaoOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<JianJiaoOptions>(options, "haveJiang");
    }
};
using JianJiaoConfig = kit::OptionRecord<JianJiaoOptions>;

// What holds a bowl's or a plate's options: the finished dish or the ordered one.
using MiXianInterFace = kit::OptionsHolder<MiXianConfig>;
using JianJiaoInterFace = kit::OptionsHolder<JianJiaoConfig>;

}  // namespace mixian
