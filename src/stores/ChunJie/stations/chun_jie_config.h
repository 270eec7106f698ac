#pragma once
// The options of the fair's dishes that have any: the kind of a rice cake
// and of a stir-fry, the two sauces on cured meat, the side dish with the
// roast chicken. An order item and a finished dish each hold their own copy
// and compare them field by field; the basin feast has none.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

namespace chunjie {

// The kinds of rice cake and of stir-fry, each from its own source; a
// cooker's kind and a record's type hold one of these.
NAMED_ENUM(NianGaoType, int, None = 0, Type1 = 1, Type2 = 2)
NAMED_ENUM(ChunJieChaoCaiType, int, None = 0, Chao_Cai_1 = 1, Chao_Cai_2 = 2, Chao_Cai_3 = 3)

struct NianGaoConfig {
    int type = 0;  // a NianGaoType

    void Reset() { *this = {}; }
    NianGaoConfig Copy() const { return *this; }
    bool Compare(const NianGaoConfig& other) const { return *this == other; }
    bool operator==(const NianGaoConfig&) const = default;

    static NianGaoConfig From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("type") : 0};
    }
};

struct ChunJieChaoCaiConfig {
    int type = 0;  // a ChunJieChaoCaiType

    void Reset() { *this = {}; }
    ChunJieChaoCaiConfig Copy() const { return *this; }
    bool Compare(const ChunJieChaoCaiConfig& other) const { return *this == other; }
    bool operator==(const ChunJieChaoCaiConfig&) const = default;

    static ChunJieChaoCaiConfig From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("type") : 0};
    }
};

struct LaRouConfig {
    bool haveJiang1 = false;
    bool haveJiang2 = false;

    void Reset() { *this = {}; }
    LaRouConfig Copy() const { return *this; }
    bool Compare(const LaRouConfig& other) const { return *this == other; }
    bool operator==(const LaRouConfig&) const = default;

    static LaRouConfig From(const gamecore::FoodOptions* options) {
        if (!options) return {};
        return {options->Has("haveJiang1"), options->Has("haveJiang2")};
    }
};

struct KaoJiConfig {
    bool havePeiCai = false;  // the side dish

    void Reset() { *this = {}; }
    KaoJiConfig Copy() const { return *this; }
    bool Compare(const KaoJiConfig& other) const { return *this == other; }
    bool operator==(const KaoJiConfig&) const = default;

    static KaoJiConfig From(const gamecore::FoodOptions* options) {
        return {options && options->Has("havePeiCai")};
    }
};

// What holds a dish's options: the finished dish or the ordered one.
using NianGaoInterFace = kit::OptionsHolder<NianGaoConfig>;
using ChunJieChaoCaiInterFace = kit::OptionsHolder<ChunJieChaoCaiConfig>;
using LaRouInterFace = kit::OptionsHolder<LaRouConfig>;
using KaoJiInterFace = kit::OptionsHolder<KaoJiConfig>;

}  // namespace chunjie
