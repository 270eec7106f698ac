#pragma once
// The options of the stall's two dishes that have any: greens and tomato on
// the cold noodles, scallion and chili on the fried potatoes. An order item
// and a finished plate or bowl each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace lengmian {

struct LengMianOptions {
    bool haveQingCai = false;  // greens
    bool haveFanQie = false;   // tomato

    bool operator==(const LengMianOptions&) const = default;
    static LengMianOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<LengMianOptions>(options, "haveQingCai", "haveFanQie");
    }
};
using LengMianConfig = kit::OptionRecord<LengMianOptions>;

struct TuDouOptions {
    bool haveCong = false;    // scallion
    bool haveLaJiao = false;  // chili

    bool operator==(const TuDouOptions&) const = default;
    static TuDouOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<TuDouOptions>(options, "haveCong", "haveLaJiao");
    }
};
using TuDouConfig = kit::OptionRecord<TuDouOptions>;

// What holds a dish's options: the finished plate or bowl, or the ordered dish.
using LengMianInterFace = kit::OptionsHolder<LengMianConfig>;
using TuDouInterFace = kit::OptionsHolder<TuDouConfig>;

}  // namespace lengmian
