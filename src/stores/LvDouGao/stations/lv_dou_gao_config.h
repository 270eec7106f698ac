#pragma once
// The options of the stall's three dishes that have any: a mung-bean cake's
// topping, stamp and extra; a bean-paste roll's two toppings; the kind of a
// tea. An order item and a finished plate each hold their own copy and
// compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

namespace lvdougao {

// The digits of the order strings are these values.
enum class LvDouGaoType { None = -1, T0 = 0, T1 = 1, T2 = 2 };
enum class LvDouGaoShape { None = -1, S1 = 1, S2 = 2 };
enum class ZhuChaType { None = 0, T1 = 1, T2 = 2 };

struct LvDouGaoConfig {
    LvDouGaoType type = LvDouGaoType::T0;
    LvDouGaoShape shape = LvDouGaoShape{0};
    bool haveP1 = false;

    void Reset() { *this = {LvDouGaoType::None, LvDouGaoShape::None, false}; }
    LvDouGaoConfig Copy() const { return *this; }
    bool Compare(const LvDouGaoConfig& other) const { return *this == other; }
    bool operator==(const LvDouGaoConfig&) const = default;

    static LvDouGaoConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {LvDouGaoType(options->Get("type")), LvDouGaoShape(options->Get("shape")),
                options->Has("haveP1")};
    }
};

struct LvDaGunConfig {
    bool haveP1 = false;
    bool haveP2 = false;

    void Reset() { *this = {}; }
    LvDaGunConfig Copy() const { return *this; }
    bool Compare(const LvDaGunConfig& other) const { return *this == other; }
    bool operator==(const LvDaGunConfig&) const = default;

    static LvDaGunConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveP1"), options->Has("haveP2")};
    }
};

struct ZhuChaConfig {
    ZhuChaType type = ZhuChaType::None;

    void Reset() { *this = {}; }
    ZhuChaConfig Copy() const { return *this; }
    bool Compare(const ZhuChaConfig& other) const { return *this == other; }
    bool operator==(const ZhuChaConfig&) const = default;

    static ZhuChaConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {ZhuChaType(options->Get("type"))};
    }
};

// What holds a plate's options: the finished dish or the ordered one.
using LvDouGaoInterFace = kit::OptionsHolder<LvDouGaoConfig>;
using LvDaGunInterface = kit::OptionsHolder<LvDaGunConfig>;
using ZhuChaInterFace = kit::OptionsHolder<ZhuChaConfig>;

}  // namespace lvdougao
