#pragma once
// What a pot cooks and what a hotpot bowl holds: noodles, or one of four
// ingredients. A bowl's portions may repeat, and two bowls are the same when
// they hold the same portions the same number of times, in any order.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

#include <vector>

namespace malatang {

// Kelp, meatballs, mushrooms and shrimp are the kinds 1 to 4.
NAMED_ENUM(MaLaTangType, int, Mian = -1, None = 0, Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4)

inline bool IsIngredient(MaLaTangType type) {
    return type >= MaLaTangType::Type1 && type <= MaLaTangType::Type4;
}

struct MaLaTangOptions {
    std::vector<MaLaTangType> types;

    bool operator==(const MaLaTangOptions& other) const { return kit::SameEntries(types, other.types); }
    // The ordered portions, in the order of their digits; a 0 marks no portion.
    static MaLaTangOptions From(const gamecore::FoodOptions* options) {
        MaLaTangOptions config;
        if (!options) return config;
        for (int value : options->values)
            if (value >= 1) config.types.push_back(MaLaTangType(value));
        return config;
    }
};
using MaLaTangConfig = kit::OptionRecord<MaLaTangOptions>;

// What holds a bowl's portions: the finished bowl or the ordered one.
using MaLaTangInterFace = kit::OptionsHolder<MaLaTangConfig>;

}  // namespace malatang
