#pragma once
// The options of the stall's two dishes that have any: greens and egg on the
// rice noodles, sauce on the fried dumplings. An order item and a finished
// dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace mixian {

struct MiXianConfig {
    bool haveCai = false;  // greens
    bool haveDan = false;  // egg

    void Reset() { *this = {}; }
    MiXianConfig Copy() const { return *this; }
    bool Compare(const MiXianConfig& other) const { return *this == other; }
    bool operator==(const MiXianConfig&) const = default;

    static MiXianConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveCai"), options->Has("haveDan")};
    }
};

struct JianJiaoConfig {
    bool haveJiang = false;  // sauce

    void Reset() { *this = {}; }
    JianJiaoConfig Copy() const { return *this; }
    bool Compare(const JianJiaoConfig& other) const { return *this == other; }
    bool operator==(const JianJiaoConfig&) const = default;

    static JianJiaoConfig From(const gamecore::FoodOptions* options) {
        return {options && options->Has("haveJiang")};
    }
};

// What holds a bowl's or a plate's options: the finished dish or the ordered one.
using MiXianInterFace = kit::OptionsHolder<MiXianConfig>;
using JianJiaoInterFace = kit::OptionsHolder<JianJiaoConfig>;

}  // namespace mixian
