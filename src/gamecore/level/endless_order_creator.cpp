/*
 * Draws dishes without replacement: each drawn one moves to a second list, which becomes the bag
 * again when the first runs out.
 */
#include "gamecore/level/endless_order_creator.h"

#include <algorithm>

namespace gamecore {

void EndlessOrderCreator::Init(std::vector<FoodType> dishes) {
    canUseSet = std::move(dishes);
    inUseSet.clear();
}

FoodType EndlessOrderCreator::GetRandFoodType(engine::Random& random) {
    // For a bag of A, A, B the fourth draw takes all three back.
    if (canUseSet.empty()) canUseSet = std::exchange(inUseSet, {});
    if (canUseSet.empty()) return FoodType::None;
    auto at = static_cast<size_t>(random.Range(0, static_cast<int>(canUseSet.size())));
    FoodType drawn = canUseSet[at];
    canUseSet.erase(canUseSet.begin() + static_cast<std::ptrdiff_t>(at));
    inUseSet.push_back(drawn);
    return drawn;
}

}  // namespace gamecore
