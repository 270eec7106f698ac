/*
 * Checks geometry helpers and easing curves against values that can be worked out by hand. The
 * functions are called directly and the tests keep no state. Computed coordinates are compared
 * within a small tolerance because they are floats, and an intersection that does not exist comes
 * back as an empty optional.
 */
#include "framework/core/math_util.h"
#include "support/assert_value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace framework {
namespace {

using glm::vec2;

// The tolerance is absolute and applies to each coordinate separately, which suits the small
// numbers used here.
void ExpectNear(vec2 actual, vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(MathUtil, ClosestPointsOnLinesSegmentsAndRays) {
    vec2 a(0, 0), b(2, 0);
    // The line through a and b is the x axis and runs on both ways, so (-3, 5) drops to (-3, 0).
    // The segment stops at its ends, a and b. The ray starts at a and runs on past b, so x = 5 is
    // kept but x = -3 is held at a.
    ExpectNear(MathUtil::ClosestPointFromLine({-3, 5}, a, b), {-3, 0});
    ExpectNear(MathUtil::ClosestPointFromLineSegment({-3, 5}, a, b), {0, 0});
    ExpectNear(MathUtil::ClosestPointFromLineSegment({5, 5}, a, b), {2, 0});
    ExpectNear(MathUtil::ClosestPointFromRay({5, 5}, a, b), {5, 0});
    ExpectNear(MathUtil::ClosestPointFromRay({-3, 5}, a, b), {0, 0});
    // A line of one point has no direction: its point is the nearest.
    ExpectNear(MathUtil::ClosestPointFromLine({4, 4}, {1, 1}, {1, 1}), {1, 1});
    // Points to the left of the direction from a to b count as positive, those to the right as
    // negative.
    EXPECT_GT(MathUtil::PointToLineSignedDistance({1, 1}, a, b), 0);
    EXPECT_LT(MathUtil::PointToLineSignedDistance({1, -1}, a, b), 0);
    // The result is in degrees, whereas RotatePoint below takes its angle in radians.
    EXPECT_FLOAT_EQ(MathUtil::Angle(0, 1), 90);
    EXPECT_FLOAT_EQ(MathUtil::Distance(0, 0, 3, 4), 5);
    // (2, 1) lies one to the right of the centre (1, 1), and a quarter turn anticlockwise puts it
    // one above, at (1, 2).
    ExpectNear(MathUtil::RotatePoint({2, 1}, {1, 1}, MathUtil::HalfPi), {1, 2});
}

TEST(MathUtil, IntersectionsAndParallels) {
    // These are the diagonals of a square with side 2, which cross at its middle.
    auto crossing = MathUtil::LineLineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0});
    ASSERT_HAS_VALUE(crossing);
    ExpectNear(*crossing, {1, 1});
    EXPECT_FALSE(MathUtil::LineLineIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}));

    // Starting at height 5 and moving by -2, the line meets the plane at height 1 after two
    // lengths of its direction, so the direction need not be of unit length.
    auto hit = MathUtil::LinePlaneIntersection({0, 5, 0}, {0, -2, 0}, {0, 1, 0}, {0, 1, 0});
    ASSERT_HAS_VALUE(hit);
    EXPECT_NEAR(hit->y, 1, 1e-5f);
    EXPECT_FALSE(MathUtil::LinePlaneIntersection({0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}));
}

TEST(MathUtil, EasesRunFromZeroToOne) {
    using Ease = float (*)(float);
    const Ease eases[] = {MathUtil::EaseLinear,   MathUtil::EaseOutSine,    MathUtil::EaseInCubic,
                          MathUtil::EaseOutCubic, MathUtil::EaseInOutCubic, MathUtil::EaseOutBack};
    for (Ease ease : eases) {
        EXPECT_NEAR(ease(0), 0, 1e-6f);
        EXPECT_NEAR(ease(1), 1, 1e-6f);
    }
    EXPECT_FLOAT_EQ(MathUtil::EaseInOutCubic(0.5f), 0.5f);
    // The first half is 4 * t^3, so 0.25 gives 0.0625. The second half mirrors it, so 0.75 gives 1
    // - 0.0625 = 0.9375.
    EXPECT_FLOAT_EQ(MathUtil::EaseInOutCubic(0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(MathUtil::EaseInOutCubic(0.75f), 0.9375f);
    EXPECT_GT(MathUtil::EaseOutBack(0.8f), 1);  // overshoots before settling
    // The sine ease-in uses 3.14, so it stops just short of 1.
    EXPECT_NEAR(MathUtil::EaseInSine(1), 1 - std::cos(1.57f), 1e-6f);
    EXPECT_FLOAT_EQ(MathUtil::EaseInExpo(1), 1);
    EXPECT_NEAR(MathUtil::EaseOutExpo(0), 0, 1e-6f);
    // Times outside 0 to 1 give exactly the end values, which is why these two checks need no
    // tolerance.
    EXPECT_EQ(MathUtil::EaseOutElastic(-1, 0.3f), 0);
    EXPECT_EQ(MathUtil::EaseOutElastic(2, 0.3f), 1);
    EXPECT_GT(MathUtil::EaseOutElastic(0.2f, 0.3f), 1);
    EXPECT_EQ(MathUtil::EaseOutElastic(0.5f, 0), 1);  // no period: no wobble, and no division by 0
}

}  // namespace
}  // namespace framework
