#pragma once
// The options of the shop's two dishes that have any: a fried egg and bacon
// on the bread, cream and fruit on the cake. An order item and a finished
// plate each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace dangao {

struct MianBaoConfig {
    bool haveJianDan = false;  // fried egg
    bool havePeiGen = false;   // bacon

    void Reset() { *this = {}; }
    MianBaoConfig Copy() const { return *this; }
    bool Compare(const MianBaoConfig& other) const { return *this == other; }
    bool operator==(const MianBaoConfig&) const = default;

    static MianBaoConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveJianDan"), options->Has("havePeiGen")};
    }
};

struct DanGaoConfig {
    bool haveNaiYou = false;   // cream
    bool haveShuiGuo = false;  // fruit

    void Reset() { *this = {}; }
    DanGaoConfig Copy() const { return *this; }
    bool Compare(const DanGaoConfig& other) const { return *this == other; }
    bool operator==(const DanGaoConfig&) const = default;

    static DanGaoConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveNaiYou"), options->Has("haveShuiGuo")};
    }
};

// What holds a plate's options: the finished dish or the ordered one.
using MianBaoInterFace = kit::OptionsHolder<MianBaoConfig>;
using DanGaoInterFace = kit::OptionsHolder<DanGaoConfig>;

}  // namespace dangao
