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

struct LvDaGunOptions {
    bool haveP1 = false;
    bool haveP2 = false;

    bool operator==(const LvDaGunOptions&) const = default;
    static LvDaGunOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<LvDaGunOptions>(options, "haveP1", "haveP2");
    }
};
using LvDaGunConfig = kit::OptionRecord<LvDaGunOptions>;

struct ZhuChaOptions {
    ZhuChaType type = ZhuChaType::None;

    bool operator==(const ZhuChaOptions&) const = default;
    static ZhuChaOptions From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {ZhuChaType(options->Get("type"))};
    }
};
using ZhuChaConfig = kit::OptionRecord<ZhuChaOptions>;

// What holds a plate's options: the finished dish or the ordered one.
using LvDouGaoInterFace = kit::OptionsHolder<LvDouGaoConfig>;
using LvDaGunInterface = kit::OptionsHolder<LvDaGunConfig>;
using ZhuChaInterFace = kit::OptionsHolder<ZhuChaConfig>;

}  // namespace lvdougao
