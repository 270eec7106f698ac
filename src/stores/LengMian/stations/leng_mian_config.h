#pragma once
// The options of the stall's two dishes that have any: greens and tomato on
// the cold noodles, scallion and chili on the fried potatoes. An order item
// and a finished plate or bowl each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace lengmian {

struct LengMianConfig {
    bool haveQingCai = false;  // greens
    bool haveFanQie = false;   // tomato

    void Reset() { *this = {}; }
    LengMianConfig Copy() const { return *this; }
    bool Compare(const LengMianConfig& other) const { return *this == other; }
    bool operator==(const LengMianConfig&) const = default;

    static LengMianConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveQingCai"), options->Has("haveFanQie")};
    }
};

struct TuDouConfig {
    bool haveCong = false;    // scallion
    bool haveLaJiao = false;  // chili

    void Reset() { *this = {}; }
    TuDouConfig Copy() const { return *this; }
    bool Compare(const TuDouConfig& other) const { return *this == other; }
    bool operator==(const TuDouConfig&) const = default;

    static TuDouConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveCong"), options->Has("haveLaJiao")};
    }
};

// What holds a dish's options: the finished plate or bowl, or the ordered dish.
using LengMianInterFace = kit::OptionsHolder<LengMianConfig>;
using TuDouInterFace = kit::OptionsHolder<TuDouConfig>;

}  // namespace lengmian
