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

// A rice cake's or a stir-fry's kind, a NianGaoType or a ChunJieChaoCaiType.
struct KindOptions {
    int type = 0;

    bool operator==(const KindOptions&) const = default;
    static KindOptions From(const gamecore::FoodOptions* options) {
        return {options ? options->Get("type") : 0};
    }
};
using NianGaoConfig = kit::OptionRecord<KindOptions>;
using ChunJieChaoCaiConfig = kit::OptionRecord<KindOptions>;

struct LaRouOptions {
    bool haveJiang1 = false;
    bool haveJiang2 = false;

    bool operator==(const LaRouOptions&) const = default;
    static LaRouOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<LaRouOptions>(options, "haveJiang1", "haveJiang2");
    }
};
using LaRouConfig = kit::OptionRecord<LaRouOptions>;

struct KaoJiOptions {
    bool havePeiCai = false;  // the side dish

    bool operator==(const KaoJiOptions&) const = default;
    static KaoJiOptions From(const gamecore::FoodOptions* options) {
        return kit::ReadFlags<KaoJiOptions>(options, "havePeiCai");
    }
};
using KaoJiConfig = kit::OptionRecord<KaoJiOptions>;

// What holds a dish's options: the finished dish or the ordered one.
using NianGaoInterFace = kit::OptionsHolder<NianGaoConfig>;
using ChunJieChaoCaiInterFace = kit::OptionsHolder<ChunJieChaoCaiConfig>;
using LaRouInterFace = kit::OptionsHolder<LaRouConfig>;
using KaoJiInterFace = kit::OptionsHolder<KaoJiConfig>;

}  // namespace chunjie
