#pragma once
// Small helpers the framework uses everywhere: stretching a rectangle over
// its parent, a stable sort, reading bits as a number, the build's version.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

namespace engine {
class RectTransform;
}

namespace framework::plugins {

namespace TransformExtension {
// Makes the rectangle fill its parent exactly: scale 1, position 0, anchors
// 0 to 1, no offsets. Without a parent nothing changes; a null rectangle
// throws std::invalid_argument naming "transform".
void AnchorToCorners(engine::RectTransform* transform);
}  // namespace TransformExtension

namespace ListExtension {
// Sorts in place; items that compare equal (0) keep their order.
// `comparison` gives a negative, zero or positive number, and always sees
// the items where they stood before the sort.
template <class T, class Compare>
void StableSort(std::vector<T>& list, Compare comparison) {
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int result = comparison(list[a], list[b]);
        return result != 0 ? result < 0 : a < b;
    });
    std::vector<T> copy = list;
    for (size_t i = 0; i < order.size(); ++i) list[i] = copy[order[i]];
}
}  // namespace ListExtension

namespace BitArrayExtension {
// `bitLength` bits of `array` from `startIndex`, bit 0 the lowest; bits past
// the end read as 0.
int32_t GetNumeral(const std::vector<bool>& array, int startIndex, int bitLength);
// The bits as a number, bit 0 the lowest; none or more than 32 bits log an error and give 0.
int32_t ToNumeral(const std::vector<bool>* array);
}  // namespace BitArrayExtension

namespace VersionInfo {
// The build's version number, which the backend and the update check compare.
inline constexpr int32_t Version = 314;
}  // namespace VersionInfo

}  // namespace framework::plugins
