/*
 * Checks the value types that positions and transforms are computed with: points, sizes,
 * rectangles, integer points and boxes, and affine transforms. No world or clock is needed; a test
 * builds values and compares them with results worked out by hand. Comparisons are exact where
 * floats hold the result exactly and allow a tolerance where kPi comes in. A transform's six
 * numbers a, b, c, d, tx, ty turn (x, y) into (a * x + c * y + tx, b * x + d * y + ty).
 */
#include "actions/cc_affine_transform.h"
#include "actions/cc_point.h"
#include "actions/cc_vector.h"

#include "value_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace actions;

using test::ExpectNear;
using test::kPi;

TEST(PointHelpers, AnglesPivotsClampsAndTolerances) {
    ExpectNear(CCPoint::ForAngle(kPi / 2), {0, 1});
    EXPECT_NEAR(CCPoint::ToAngle({-1, 0}), kPi, 1e-6f);
    // The offset from the pivot (1, 1) is (1, 0); a quarter turn makes it (0, 1), and adding the
    // pivot gives (1, 2).
    ExpectNear(CCPoint::RotateByAngle({2, 1}, {1, 1}, kPi / 2), {1, 2});
    // The y bounds come as 0 and 4, the x bounds as 4 and 0, yet both mean the range 0 to 4: 5
    // becomes 4 and -5 becomes 0.
    EXPECT_EQ(CCPoint::Clamp(CCPoint(5, -5), CCPoint(4, 0), CCPoint(0, 4)), CCPoint(4, 0))
        << "each axis orders its bounds first";
    EXPECT_TRUE(CCPoint::FuzzyEqual({1, 1}, {1.5f, 0.5f}, 0.5f)) << "the bounds are included";
    EXPECT_FALSE(CCPoint::FuzzyEqual({1, 1}, {1.6f, 1}, 0.5f));
}

TEST(PointHelpers, ConversionsTextsAndHashes) {
    EXPECT_EQ(CCPoint(Point(3, -4)), CCPoint(3, -4));
    EXPECT_EQ(CCPoint(CCPointI(3, -4)), CCPoint(3, -4));
    EXPECT_EQ(CCPoint(CCVector2(0.5f, 2)), CCPoint(0.5f, 2));
    EXPECT_EQ(CCPoint::FromSize({6, 7}), CCPoint(6, 7));
    EXPECT_EQ(CCPoint(CCSize(6, 7)), CCPoint(6, 7));
    EXPECT_EQ(CCPoint(1, 2) + CCSize(10, 20), CCPoint(11, 22));
    EXPECT_EQ(CCPoint(1, 2) - CCSize(10, 20), CCPoint(-9, -18));
    EXPECT_EQ(CCVector2(CCPoint(1, 2)), CCVector2(1, 2));
    EXPECT_EQ(CCPoint(1, 2).ToVector3(), CCVector3(1, 2, 0));

    EXPECT_EQ(CCPoint(1.5f, -2).ToString(), "CCPoint : (x=1.5, y=-2)");
    EXPECT_EQ(CCSize(3, 4).ToString(), "3 x 4");
    EXPECT_EQ(CCRect(1, 2, 3, 4).ToString(), "CCRect : (x=1, y=2, width=3, height=4)");

    // The two zeros compare equal but differ in their sign bit, so hashing the raw bits would give
    // equal points different hashes.
    EXPECT_EQ(CCPoint(0.0f, -0.0f).GetHashCode(), 0) << "both zeros hash to 0";
    // This is the bit pattern of 1.0f.
    EXPECT_EQ(CCPoint(1, 0).GetHashCode(), 0x3f800000);
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CCSize(nan, 0).GetHashCode(), 0x7f800000) << "every NaN hashes as infinity";
    // The fields' hashes are added: x and width give the pattern of 1.0f twice. Combining them by
    // exclusive or would cancel to 0.
    EXPECT_EQ(CCRect(1, 0, 1, 0).GetHashCode(), int32_t(2 * 0x3f800000));
}

TEST(SizesAndRects, ClampDiagonalUnionAndTheNanGuard) {
    EXPECT_EQ(CCSize(5, 1).Clamp({3, 3}), CCSize(3, 1));
    EXPECT_EQ(CCSize(3, 4).Diagonal(), 5);
    EXPECT_EQ(CCSize(3, 4).AsRect(), CCRect(0, 0, 3, 4));
    // The spans are 0 to 6 in x and -1 to 2 in y, hence a width of 6 and a height of 3.
    EXPECT_EQ(CCRect(0, 0, 2, 2).Union(CCRect(5, -1, 1, 1)), CCRect(0, -1, 6, 3));

    // ContainsPoint changes the point it is given, so a named variable is needed to see it. The
    // NaN becomes 0, which lies on the left edge, and that edge counts as inside.
    CCPoint point(std::numeric_limits<float>::quiet_NaN(), 1);
    EXPECT_TRUE(CCRect::ContainsPoint(CCRect(0, 0, 2, 2), point));
    EXPECT_EQ(point.X, 0) << "the caller's NaN is replaced";
}

TEST(IntegerPoints, DistancesAndWrapAround) {
    EXPECT_EQ(CCPointI(0, 0).DistanceSQ({3, 4}), 25);
    EXPECT_EQ(CCPointI(0, 0).Distance({2, 2}), 2) << "the root is truncated";
    // Signed overflow has no defined result in C++, so wrapping is a promise of this operator, not
    // of plain int addition.
    EXPECT_EQ(CCPointI(INT32_MAX, 0) + CCPointI(1, 0), CCPointI(INT32_MIN, 0));
    EXPECT_EQ(CCPointI(1, 2) - CCPointI(3, 5), CCPointI(-2, -3));
    EXPECT_EQ(-CCPointI(1, -2), CCPointI(-1, 2));
}

TEST(BoundingBoxes, ExpandLerpAndTransform) {
    // Null adds nothing of its own: the first expansion gives exactly the circle's box, 5 - 2 to 5
    // + 2 on both axes.
    CCBoundingBoxI box = CCBoundingBoxI::Null;
    box.ExpandToCircle(5, 5, 2);
    EXPECT_EQ(box, CCBoundingBoxI(3, 3, 7, 7));
    box.ExpandToRect(CCBoundingBoxI(0, 4, 4, 10));
    EXPECT_EQ(box, CCBoundingBoxI(0, 3, 7, 10));

    CCBoundingBoxI lerped;
    // The raw bounds are 5.5, -5.5, 15.5 and 21. Rounding down would make the second -6, not -5.
    lerped.SetLerp(CCBoundingBoxI(0, 0, 10, 10), CCBoundingBoxI(10, -10, 20, 30), 0.55f);
    EXPECT_EQ(lerped, CCBoundingBoxI(5, -5, 15, 21)) << "each bound truncated toward zero";

    CCAffineTransform quarter(0, 1, -1, 0, 0, 0);  // a quarter turn, exactly
    EXPECT_EQ(CCBoundingBoxI(1, 0, 3, 2).Transform(quarter), CCBoundingBoxI(-2, 1, 0, 3));
    // The x bounds become -2.7 and 2.7, so truncation pulls both ends inwards.
    EXPECT_EQ(CCBoundingBoxI(-3, 0, 3, 0).Transform(CCAffineTransform(0.9f, 0, 0, 1, 0, 0)),
              CCBoundingBoxI(-2, 0, 2, 0))
        << "corners truncated toward zero";
}

TEST(AffineTransforms, TransformSizesRectsAndCoordinates) {
    CCAffineTransform t(2, 0, 0, 3, 10, 20);
    float x = 1, y = 1;
    // This overload overwrites its arguments; the one below leaves its input alone and writes to
    // rx and ry.
    t.Transform(x, y);
    EXPECT_EQ(CCPoint(x, y), CCPoint(12, 23));
    float rx = 0, ry = 0;
    t.Transform(1, 2, rx, ry);
    EXPECT_EQ(CCPoint(rx, ry), CCPoint(12, 26));
    EXPECT_EQ(CCAffineTransform::Transform(CCSize(1, 1), t), CCSize(2, 3)) << "no translation for a size";
    EXPECT_EQ(t.Transform(CCRect(0, 0, 1, 1)), CCRect(10, 20, 2, 3));
    CCAffineTransform flip(-1, 0, 0, 1, 0, 0);
    // x from 1 to 3 lands on -1 to -3; taking the smallest corner as origin keeps the width
    // positive.
    EXPECT_EQ(flip.Transform(CCRect(1, 0, 2, 1)), CCRect(-3, 0, 2, 1)) << "spanned by the corners' extremes";
}

TEST(AffineTransforms, ScalesRotationsAndLerps) {
    CCAffineTransform t = CCAffineTransform::Scale(CCAffineTransform::Identity, 2, 3);
    EXPECT_EQ(t, CCAffineTransform(2, 0, 0, 3, 0, 0));
    t.ConcatScale(2, 0.5f);
    EXPECT_EQ(t, CCAffineTransform(4, 0, 0, 1.5f, 0, 0));
    EXPECT_EQ(t.GetScaleX(), 4);
    EXPECT_EQ(t.GetScaleY(), 1.5f);

    CCAffineTransform r;
    r.SetScaleRotation(2, 3, kPi / 6);
    EXPECT_NEAR(r.GetRotationX(), kPi / 6, 1e-6f);
    EXPECT_NEAR(r.GetRotationY(), kPi / 6, 1e-6f);
    EXPECT_NEAR(r.GetScaleX(), 2, 1e-5f);
    EXPECT_NEAR(r.GetScaleY(), 3, 1e-5f);
    // Scale and rotation share the four terms a, b, c and d, so setting one has to work out the
    // other and put it back.
    r.SetScaleX(5);
    r.SetScaleY(7);
    EXPECT_NEAR(r.GetScaleX(), 5, 1e-5f);
    EXPECT_NEAR(r.GetScaleY(), 7, 1e-5f);
    EXPECT_NEAR(r.GetRotationX(), kPi / 6, 1e-6f) << "a scale keeps the rotation";
    r.SetRotation(kPi / 3);
    EXPECT_NEAR(r.GetRotationX(), kPi / 3, 1e-5f);
    EXPECT_NEAR(r.GetRotationY(), kPi / 3, 1e-5f);
    EXPECT_NEAR(r.GetScaleX(), 5, 1e-5f) << "a rotation keeps both scales";
    EXPECT_NEAR(r.GetScaleY(), 7, 1e-5f);

    CCAffineTransform half;
    half.SetLerp(CCAffineTransform::Identity, CCAffineTransform(3, 2, 2, 3, 10, -10), 0.5f);
    EXPECT_EQ(half, CCAffineTransform(2, 1, 1, 2, 5, -5));
}

TEST(PointHelpers, ComplexProductsPerpendicularsAndFlips) {
    CCPoint p(3, 4), q(0, 1);
    // Points multiply like complex numbers: (3, 4) times (0, 1) is (-4, 3), and unrotating gives
    // (3, 4) again. A q of another length would scale the result by its square.
    EXPECT_EQ(CCPoint::Unrotate(CCPoint::Rotate(p, q), q), p) << "unrotating undoes a rotation by a unit";
    EXPECT_EQ(CCPoint::CrossProduct({1, 0}, {0, 1}), 1);
    EXPECT_EQ(CCPoint::PerpendicularClockwise({1, 2}), CCPoint(2, -1));
    EXPECT_EQ(CCPoint::Midpoint({0, 0}, {2, 4}), CCPoint(1, 2));
    EXPECT_EQ(CCPoint(1, 2).InvertY(), CCPoint(1, -2));
    EXPECT_EQ(CCPoint::ComputationOperation({1.5f, -2.5f}, [](float v) { return std::floor(v); }),
              CCPoint(1, -3));
    EXPECT_EQ(CCSize(1, 2).Inverted(), CCSize(2, 1));
    EXPECT_EQ(CCRect(5, 6, 1, 2).InvertedSize(), CCRect(5, 6, 2, 1));
    CCAffineTransform t;
    t.ConcatTranslation(1, 2);
    t.ConcatTranslation(1, 2);
    // The origin shows the translation alone, here the sum of both steps.
    EXPECT_EQ(t.Transform(CCPoint(0, 0)), CCPoint(2, 4));
}

}  // namespace
