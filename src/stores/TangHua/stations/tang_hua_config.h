#pragma once
// The options of the stall's three dishes: the shape of a sugar painting,
// fruit on candied haws, and a topping and a wrapping on cotton candy. A
// finished dish and the ordered one each keep their own copy and compare them.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

namespace tanghua {

// The shapes a sugar painting can take; an order names one by its letter ("45*U").
NAMED_ENUM(TangHuaShape, int, None = 0, O = 1, U = 2, Z = 3, M = 4, W = 5, S = 6)

inline constexpr TangHuaShape kAllShapes[] = {TangHuaShape::O, TangHuaShape::U, TangHuaShape::Z,
                                              TangHuaShape::M, TangHuaShape::W, TangHuaShape::S};

struct TangHuaOptions {
    TangHuaShape shape = TangHuaShape::None;

    bool operator==(const TangHuaOptions&) const = default;
    static TangHuaOptions From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        int shape = options->Get("shape");
        return {shape >= 1 && shape <= 6 ? TangHuaShape(shape) : TangHuaShape::None};
    }
};
using TangHuaConfig = kit::OptionRecord<TangHuaOptions>;

struct TangHuLuOptions {
    bool haveShuiGuo = false;  // fruit between the haws

    bool operator==(const TangHuLuOptions&) const = default;
    static TangHuLuOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<TangHuLuOptions>(options, "haveShuiGuo");
    }
};
using TangHuLuConfig = kit::OptionRecord<TangHuLuOptions>;

struct MianHuaTangOptions {
    bool havePeiLiao = false;    // a topping
    bool haveBaoZhuang = false;  // a wrapping

    bool operator==(const MianHuaTangOptions&) const = default;
    static MianHuaTangOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<MianHuaTangOptions>(options, "havePeiLiao", "haveBaoZhuang");
    }
};
using MianHuaTangConfig = kit::OptionRecord<MianHuaTangOptions>;

using TangHuaInterFace = kit::OptionsHolder<TangHuaConfig>;
using TangHuLuInterface = kit::OptionsHolder<TangHuLuConfig>;
using MianHuaTangInterFace = kit::OptionsHolder<MianHuaTangConfig>;

}  // namespace tanghua
