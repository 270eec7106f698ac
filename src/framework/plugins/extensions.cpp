/*
 * Stretches rectangles over their parents and packs runs of bits into signed 32-bit numbers.
 */
#include "framework/plugins/extensions.h"

#include "engine/scene/log.h"
#include "engine/scene/transform.h"

#include <stdexcept>

namespace framework::plugins {

void TransformExtension::AnchorToCorners(engine::RectTransform* transform) {
    if (!transform) throw std::invalid_argument("transform");
    if (!transform->parent()) return;
    transform->SetLocalScale(glm::vec3(1));
    transform->SetLocalPosition(glm::vec3(0));
    transform->SetAnchorMin({0, 0});
    transform->SetAnchorMax({1, 1});
    transform->SetOffsetMax({0, 0});
    transform->SetOffsetMin({0, 0});
}

int32_t BitArrayExtension::GetNumeral(const std::vector<bool>& array, int startIndex, int bitLength) {
    // A negative length is treated as zero and gives 0; a length above 32 is refused later by
    // ToNumeral.
    std::vector<bool> bits(size_t(std::max(bitLength, 0)));
    for (int i = 0; i < bitLength; ++i) {
        size_t at = size_t(startIndex) + size_t(i);
        // The sign test comes before the array access because a negative position wraps to a huge
        // size_t. Starting at -1, bit 0 of the result reads as 0 and bit 1 takes array[0].
        bits[size_t(i)] = startIndex + i >= 0 && at < array.size() && array[at];
    }
    return ToNumeral(&bits);
}

int32_t BitArrayExtension::ToNumeral(const std::vector<bool>* array) {
    if (!array) {
        engine::log::Error("array is nothing.");
        return 0;
    }
    if (array->size() > 32) {
        engine::log::Error("must be at most 32 bits long.");
        return 0;
    }
    uint32_t value = 0;
    for (size_t i = 0; i < array->size(); ++i) {
        // Bits 1, 0, 1 give 1 + 4 = 5. The shift is unsigned so that bit 31 can be set; 32 set
        // bits come out as -1.
        if ((*array)[i]) value |= uint32_t(1) << i;
    }
    return static_cast<int32_t>(value);
}

}  // namespace framework::plugins
