#pragma once
// What the tests of the action layer's value types share: pi as a float and
// points compared within a tolerance.

#include "actions/cc_point.h"

#include <gtest/gtest.h>

namespace test {

inline constexpr float kPi = 3.1415927f;

inline void ExpectNear(actions::CCPoint got, actions::CCPoint want, float eps = 1e-5f) {
    EXPECT_NEAR(got.X, want.X, eps);
    EXPECT_NEAR(got.Y, want.Y, eps);
}

}  // namespace test
