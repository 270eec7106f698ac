#pragma once
// Sorts by a key while keeping equal items in the order given (tree order).
// std::stable_sort is avoided because this standard library marks the buffer
// it uses as deprecated.

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

template <class T, class KeyOf>
void SortKeepingOrder(std::vector<T>& items, KeyOf keyOf) {
    using Key = decltype(keyOf(items.front()));
    std::vector<std::pair<Key, size_t>> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(keyOf(items[i]), i);
    std::sort(keys.begin(), keys.end());
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (auto& [key, index] : keys) sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

}  // namespace engine
