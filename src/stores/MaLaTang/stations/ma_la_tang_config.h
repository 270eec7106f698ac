#pragma once
// What a pot cooks and what a hotpot bowl holds: noodles, or one of four
// ingredients. A bowl's portions may repeat, and two bowls are the same when
// they hold the same portions the same number of times, in any order.

#include "gamecore/food/food_config.h"
#include "gameplay/kit/dish_options.h"

#include "engine/scene/enum_names.h"

#include <algorithm>
#include <vector>

namespace malatang {

// Kelp, meatballs, mushrooms and shrimp are the kinds 1 to 4.
NAMED_ENUM(MaLaTangType, int, Mian = -1, None = 0, Type1 = 1, Type2 = 2, Type3 = 3, Type4 = 4)

inline bool IsIngredient(MaLaTangType type) {
    return type >= MaLaTangType::Type1 && type <= MaLaTangType::Type4;
}

struct MaLaTangConfig {
    std::vector<MaLaTangType> types;

    void Reset() { types.clear(); }
    MaLaTangConfig Copy() const { return *this; }
    bool Compare(const MaLaTangConfig& other) const {
        if (types.size() != other.types.size()) return false;
        auto mine = types, theirs = other.types;
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        return mine == theirs;
    }

    // The ordered portions, in the order of their digits; a 0 marks no portion.
    static MaLaTangConfig From(const gamecore::FoodOptions* options) {
        MaLaTangConfig config;
        if (!options) return config;
        for (int value : options->values)
            if (value >= 1) config.types.push_back(MaLaTangType(value));
        return config;
    }
};

// What holds a bowl's portions: the finished bowl or the ordered one.
using MaLaTangInterFace = kit::OptionsHolder<MaLaTangConfig>;

}  // namespace malatang
