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

struct TangHuaConfig {
    TangHuaShape shape = TangHuaShape::None;

    void Reset() { *this = {}; }
    TangHuaConfig Copy() const { return *this; }
    bool Compare(const TangHuaConfig& other) const { return *this == other; }
    bool operator==(const TangHuaConfig&) const = default;

    static TangHuaConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        int shape = options->Get("shape");
        return {shape >= 1 && shape <= 6 ? TangHuaShape(shape) : TangHuaShape::None};
    }
};

struct TangHuLuConfig {
    bool haveShuiGuo = false;  // fruit between the haws

    void Reset() { *this = {}; }
    TangHuLuConfig Copy() const { return *this; }
    bool Compare(const TangHuLuConfig& other) const { return *this == other; }
    bool operator==(const TangHuLuConfig&) const = default;

    static TangHuLuConfig From(const gamecore::FoodOptions* options) {
        return {options && options->Has("haveShuiGuo")};
    }
};

struct MianHuaTangConfig {
    bool havePeiLiao = false;    // a topping
    bool haveBaoZhuang = false;  // a wrapping

    void Reset() { *this = {}; }
    MianHuaTangConfig Copy() const { return *this; }
    bool Compare(const MianHuaTangConfig& other) const { return *this == other; }
    bool operator==(const MianHuaTangConfig&) const = default;

    static MianHuaTangConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("havePeiLiao"), options->Has("haveBaoZhuang")};
    }
};

using TangHuaInterFace = kit::OptionsHolder<TangHuaConfig>;
using TangHuLuInterface = kit::OptionsHolder<TangHuLuConfig>;
using MianHuaTangInterFace = kit::OptionsHolder<MianHuaTangConfig>;

}  // namespace tanghua
