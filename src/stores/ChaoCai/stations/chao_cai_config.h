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

struct ChaoCaiConfig {
    bool haveDouFu = false;    // tofu
    bool haveYu = false;       // fish
    bool haveQingCai = false;  // celery
    bool havePaiGu = false;    // pork ribs

    void Reset() { *this = {}; }
    ChaoCaiConfig Copy() const { return *this; }
    bool Compare(const ChaoCaiConfig& other) const { return *this == other; }
    bool operator==(const ChaoCaiConfig&) const = default;

    static ChaoCaiConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveDouFu"), options->Has("haveYu"), options->Has("haveQingCai"),
                options->Has("havePaiGu")};
    }
};

struct ChengZhiConfig {
    bool haveNaiGai = false;  // cream cap

    void Reset() { *this = {}; }
    ChengZhiConfig Copy() const { return *this; }
    bool Compare(const ChengZhiConfig& other) const { return *this == other; }
    bool operator==(const ChengZhiConfig&) const = default;

    static ChengZhiConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveNaiGai")};
    }
};

struct ChaoShouConfig {
    bool haveHongYou = false;  // chili oil
    bool haveQingCai = false;  // greens

    void Reset() { *this = {}; }
    ChaoShouConfig Copy() const { return *this; }
    bool Compare(const ChaoShouConfig& other) const { return *this == other; }
    bool operator==(const ChaoShouConfig&) const = default;

    static ChaoShouConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveHongYou"), options->Has("haveQingCai")};
    }
};

// What holds a dish's options: the finished one or the ordered one.
using ChaoCaiInterFace = kit::OptionsHolder<ChaoCaiConfig>;
using ChengZhiInterFace = kit::OptionsHolder<ChengZhiConfig>;
using ChaoShouInterFace = kit::OptionsHolder<ChaoShouConfig>;

}  // namespace chaocai
