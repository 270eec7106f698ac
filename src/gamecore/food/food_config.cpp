/*
 * Finds an option by its name's position; a name without a matching value gives 0.
 */
#include "gamecore/food/food_config.h"

namespace gamecore {

int FoodOptions::Get(std::string_view name) const {
    if (!names) return 0;
    for (size_t i = 0; i < names->size() && i < values.size(); ++i) {
        if ((*names)[i] == name) return values[i];
    }
    return 0;
}

}  // namespace gamecore
