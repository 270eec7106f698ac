#pragma once
// The options of the stall's two dishes that have any: tofu skin and noodles
// in the hotpot, soup and a fried egg on the claypot rice. An order item and
// a finished dish each hold their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace huoguo {

struct HuoGuoConfig {
    bool haveYouDie = false;  // tofu skin
    bool haveMian = false;    // noodles

    void Reset() { *this = {}; }
    HuoGuoConfig Copy() const { return *this; }
    bool Compare(const HuoGuoConfig& other) const { return *this == other; }
    bool operator==(const HuoGuoConfig&) const = default;

    static HuoGuoConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveYouDie"), options->Has("haveMian")};
    }
};

struct BaoZaiFanConfig {
    bool haveTang = false;     // soup
    bool haveJianDan = false;  // fried egg

    void Reset() { *this = {}; }
    BaoZaiFanConfig Copy() const { return *this; }
    bool Compare(const BaoZaiFanConfig& other) const { return *this == other; }
    bool operator==(const BaoZaiFanConfig&) const = default;

    static BaoZaiFanConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveTang"), options->Has("haveJianDan")};
    }
};

// What holds a dish's options: the finished dish or the ordered one.
using HuoGuoInterface = kit::OptionsHolder<HuoGuoConfig>;
using BaoZaiFanInterFace = kit::OptionsHolder<BaoZaiFanConfig>;

}  // namespace huoguo
