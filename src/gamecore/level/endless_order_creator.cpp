#include "gamecore/level/endless_order_creator.h"

#include <algorithm>

namespace gamecore {

void EndlessOrderCreator::Init(std::vector<FoodType> dishes) {
    canUseSet_ = std::move(dishes);
    inUseSet_.clear();
}

FoodType EndlessOrderCreator::GetRandFoodType(engine::Random& random) {
    if (canUseSet_.empty()) canUseSet_ = std::exchange(inUseSet_, {});
    if (canUseSet_.empty()) return FoodType::None;
    auto at = static_cast<size_t>(random.Range(0, static_cast<int>(canUseSet_.size())));
    FoodType drawn = canUseSet_[at];
    canUseSet_.erase(canUseSet_.begin() + static_cast<std::ptrdiff_t>(at));
    inUseSet_.push_back(drawn);
    return drawn;
}

}  // namespace gamecore
