#pragma once
// The shuffle bag from which endless levels draw their dishes. A dish listed
// n times comes up n times in every round of the bag, in random order; a new
// round starts only when the bag is empty.

#include "gamecore/food/food_type.h"

#include "engine/scene/random.h"

#include <vector>

namespace gamecore {

class EndlessOrderCreator {
public:
    void Init(std::vector<FoodType> dishes);
    // None when the bag was initialised empty.
    FoodType GetRandFoodType(engine::Random& random);

private:
    std::vector<FoodType> canUseSet;  // still in the bag
    std::vector<FoodType> inUseSet;   // drawn since the last refill, in order
};

}  // namespace gamecore
