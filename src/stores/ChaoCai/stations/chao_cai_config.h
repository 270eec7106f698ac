#pragma once
// The options of the stall's three dishes that have any: the portions of a
// stir-fry (rice is on every plate and is no option), the cream of a juice,
// the chili oil and greens of a wonton bowl. An order item and a finished
// dish each hold their own copy and compare them. The order digits of a
// stir-fry name the ribs before the celery; the level table says which
// digit is which.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace chaocai {

struct ChaoCaiOptions {
    bool haveDouFu = false;    // tofu
    bool haveYu = false;       // fish
    bool haveQingCai = false;  // celery
    bool havePaiGu = false;    // pork ribs

    bool operator==(const ChaoCaiOptions&) const = default;
    static ChaoCaiOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<ChaoCaiOptions>(options, "haveDouFu", "haveYu", "haveQingCai", "havePaiGu");
    }
};
using ChaoCaiConfig = kit::OptionRecord<ChaoCaiOptions>;

struct ChengZhiOptions {
    bool haveNaiGai = false;  // cream cap

    bool operator==(const ChengZhiOptions&) const = default;
    static ChengZhiOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<ChengZhiOptions>(options, "haveNaiGai");
    }
};
using ChengZhiConfig = kit::OptionRecord<ChengZhiOptions>;

struct ChaoShouOptions {
    bool haveHongYou = false;  // chili oil
    bool haveQingCai = false;  // greens

    bool operator==(const ChaoShouOptions&) const = default;
    static ChaoShouOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<ChaoShouOptions>(options, "haveHongYou", "haveQingCai");
    }
};
using ChaoShouConfig = kit::OptionRecord<ChaoShouOptions>;

// What holds a dish's options: the finished one or the ordered one.
using ChaoCaiInterFace = kit::OptionsHolder<ChaoCaiConfig>;
using ChengZhiInterFace = kit::OptionsHolder<ChengZhiConfig>;
using ChaoShouInterFace = kit::OptionsHolder<ChaoShouConfig>;

}  // namespace chaocai
