#pragma once
// Hash of a float as the action library's value types combine them: its bit
// pattern, with both zeros giving 0 and every NaN the pattern of +infinity.

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace actions {

inline int32_t FloatHash(float value) {
    if (value == 0.0f) return 0;
    if (std::isnan(value)) value = std::numeric_limits<float>::infinity();
    return std::bit_cast<int32_t>(value);
}

// Sums with 32-bit wrap-around.
inline int32_t HashSum(std::initializer_list<float> values) {
    uint32_t sum = 0;
    for (float v : values) sum += uint32_t(FloatHash(v));
    return int32_t(sum);
}

}  // namespace actions
