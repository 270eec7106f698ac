#pragma once
// A topping's tap goes to the first dish, in slot order, that takes it.

#include "gameplay/kit/cooker.h"

#include "engine/scene/object.h"

#include <functional>
#include <vector>

namespace kit {

// Offers a topping to the `Dish` in each shown slot, in slot order, until
// `add` takes it; a slot still cooking or filling has none and is passed over.
template <class Dish, class Add>
bool TopFirst(const std::vector<engine::Ref<engine::Object>>& slots, Add&& add) {
    for (const auto& slot : slots) {
        if (!Shown(slot)) continue;
        if (Dish* dish = slot->GetInChildren<Dish>(); dish && std::invoke(add, *dish)) return true;
    }
    return false;
}

}  // namespace kit
