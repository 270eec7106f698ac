/*
 * Pins down the numeric conventions of the action layer's value types: which edges count as
 * inside, when numbers are clamped, wrapped or truncated, and in which order combined transforms
 * apply. Each test builds its own small values, calls one family of functions and checks results
 * that can be worked out by hand. Exact comparison marks results that must come out without
 * rounding error, while trigonometry and curves are compared within a tolerance. Several tests put
 * two similar types side by side because their rules differ.
 */
#include "actions/cc_affine_transform.h"
#include "actions/cc_color.h"
#include "actions/cc_lightning_track.h"
#include "actions/cc_macros.h"
#include "actions/cc_matrix.h"
#include "actions/cc_plane.h"
#include "actions/cc_random.h"
#include "actions/cc_spline_math.h"

#include "value_checks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace actions;

using test::ExpectNear;
using test::kPi;

TEST(Points, NormaliseGuardsOnlyTheInstanceForm) {
    // The length of so small a vector underflows when squared in float. The instance form then
    // returns 0 and leaves the point as it was.
    CCPoint tiny(1e-39f, 0);
    EXPECT_EQ(tiny.Normalize(), 0);
    EXPECT_EQ(tiny, CCPoint(1e-39f, 0));
    CCPoint p(3, 4);
    EXPECT_EQ(p.Normalize(), 5);
    ExpectNear(p, {0.6f, 0.8f});
    // The static form divides by the length without a check, so 0 / 0 gives NaN; callers have to
    // rule out the zero vector themselves.
    EXPECT_TRUE(std::isnan(CCPoint::Normalize(CCPoint::Zero).X));
}

TEST(Points, AnglesIntersectionsAndClamps) {
    // The angle is positive when the turn from the first vector to the second is counterclockwise
    // with y pointing up.
    EXPECT_NEAR(CCPoint::AngleSigned({1, 0}, {0, 1}), kPi / 2, 1e-6);
    EXPECT_NEAR(CCPoint::AngleSigned({0, 1}, {1, 0}), -kPi / 2, 1e-6);
    EXPECT_EQ(CCPoint::AngleSigned({2, 2}, {1, 1}), 0);

    // 42 is a marker: a first line made of one repeated point has no direction, and the call must
    // return false without writing S.
    float S = 42, T = 42;
    EXPECT_FALSE(CCPoint::LineIntersect({1, 1}, {1, 1}, {0, 0}, {1, 0}, S, T));
    EXPECT_EQ(S, 42);
    EXPECT_TRUE(CCPoint::LineIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}, S, T)) << "collinear lines coincide";
    EXPECT_TRUE(CCPoint::SegmentIntersect({0, 0}, {1, 0}, {1, 0}, {1, 1})) << "meeting at an end point";
    ExpectNear(CCPoint::IntersectPoint({0, 0}, {2, 2}, {0, 2}, {2, 0}), {1, 1});

    // The bounds come swapped here. CCPoint::Clamp puts them in order first, so 5 stays inside 0
    // to 10 and -1 rises to 0.
    EXPECT_EQ(CCPoint::Clamp(5, 10, 0), 5);
    EXPECT_EQ(CCPoint::Clamp(-1, 10, 0), 0);
    EXPECT_EQ(MathHelper::Clamp(5.0f, 10.0f, 0.0f), 10) << "min wins when the bounds are swapped";
}

TEST(Rectangles, EdgesTouchAndIntersect) {
    // b begins at x = 10, exactly where a ends. CCRect counts its far edges as inside, so the two
    // intersect in a strip of width 0.
    CCRect a(0, 0, 10, 10), b(10, 0, 5, 5), far(20, 20, 1, 1);
    EXPECT_TRUE(a.ContainsPoint(10, 10));
    EXPECT_TRUE(a.IntersectsRect(b));
    EXPECT_EQ(a.Intersection(b).Size.Width, 0);
    EXPECT_EQ(a.Intersection(far), CCRect::Zero);
    EXPECT_EQ(CCRect(0, 0, 10, 10).Intersection(CCRect(5, 0, 5, 5)).MaxX(), 10);

    // Rectangle leaves out its right edge, unlike CCRect: x = 0 is inside, x = 10 is not, and
    // rectangles that only touch do not intersect.
    Rectangle r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(0, 0));
    EXPECT_FALSE(r.Contains(10, 5));
    EXPECT_FALSE(r.Intersects(Rectangle(10, 0, 5, 5)));

    // Expanding the null box gives the point alone; a box starting from zeros would have stretched
    // from the origin to (5, 7).
    CCBoundingBoxI box = CCBoundingBoxI::Null;
    box.ExpandToPoint(5, 7);
    EXPECT_EQ(box, CCBoundingBoxI(5, 7, 5, 7));
}

TEST(AffineTransforms, ConcatAppliesTheFirstTransformFirst) {
    // The origin moves to (10, 0) and the quarter turn then takes it to (0, 10). In the other
    // order it would end at (10, 0).
    auto t = CCAffineTransform::Concat(CCAffineTransform::Translate(CCAffineTransform::Identity, 10, 0),
                                       CCAffineTransform::Rotate(CCAffineTransform::Identity, kPi / 2));
    ExpectNear(t.Transform(CCPoint(0, 0)), {0, 10}, 1e-4f);
    int32_t x = 0, y = 0;
    // The integer overload changes its arguments in place and truncates toward zero: -2.7 becomes
    // -2, where rounding down would give -3.
    CCAffineTransform(1, 0, 0, 1, -2.7f, 0).Transform(x, y);
    EXPECT_EQ(x, -2);
    auto inv = CCAffineTransform::Invert(t);
    ExpectNear(inv.Transform(t.Transform(CCPoint(3, 4))), {3, 4}, 1e-4f);
}

TEST(ScalarMath, WrapAngleAndHashes) {
    // The wrapped range includes Pi but not -Pi, so the half turn has a single value.
    EXPECT_EQ(MathHelper::WrapAngle(MathHelper::Pi), MathHelper::Pi);
    EXPECT_EQ(MathHelper::WrapAngle(-MathHelper::Pi), MathHelper::Pi);
    // The components are summed before truncation: 4 * 1.5 = 6, while truncating each one first
    // would give 4.
    EXPECT_EQ(CCVector4(1.5f, 1.5f, 1.5f, 1.5f).GetHashCode(), 6);
    EXPECT_EQ(CCVector4(0.4f, 0.4f, 0.1f, 0).GetHashCode(), 0);
    // 0.0f and -0.0f compare equal, so the sign bit of the negative zero must not show in the
    // hash.
    EXPECT_EQ(CCPoint(0.0f, -0.0f).GetHashCode(), 0);
}

TEST(Colours, ConversionsClampOrWrapAsEachTypeDoes) {
    CCColor c(300, -5, 128);
    EXPECT_EQ(c.R(), 255);
    EXPECT_EQ(c.G(), 0);
    EXPECT_EQ(c.B(), 128);
    EXPECT_EQ(c.A(), 255);
    // Floats are scaled by 255 and truncated: 0.5 * 255 = 127.5 becomes 127.
    CCColor f(1.5f, 0.5f, 0.0f);
    EXPECT_EQ(f.G(), 127);
    EXPECT_EQ(CCColor::Lerp(CCColor::Black, CCColor::White, 2), CCColor::White);
    // CCColor4B does not scale floats; it only truncates them, so 0.5 becomes 0 and 1.0 becomes 1.
    EXPECT_EQ(CCColor4B(0.5f, 0.5f, 0.5f, 1.0f), CCColor4B(0, 0, 0, 1));
    // Dropping the alpha multiplies it in: 1 * 0.5 * 255 gives 127 and 0.5 * 0.5 * 255 = 63.75
    // gives 63.
    EXPECT_EQ(CCColor3B(CCColor4F(1, 0.5f, 0, 0.5f)), CCColor3B(127, 63, 0));
    EXPECT_EQ(CCColor4F::Parse("1,2,3").A, 1);
    // With five numbers the fourth is not taken as alpha, which stays at 1.
    EXPECT_EQ(CCColor4F::Parse("1,2,3,4,5").A, 1);
    EXPECT_THROW(CCColor4B::Parse("1,x,3,4"), std::invalid_argument);
    EXPECT_EQ(CCColor::Gray, CCColor(128, 128, 128));
    EXPECT_EQ(CCColor::Green, CCColor(0, 128, 0));
    EXPECT_EQ(CCColor::Transparent.PackedValue(), 0u);
    EXPECT_EQ(CCTypes::HSVToColor(0, 0, 0.5f), CCColor4F(0.5f, 0.5f, 0.5f, 1));
    // Hue counts sixths of a turn, so 2 is green. A hue of 7 is not wrapped round to 1, which
    // would be yellow, but gives magenta.
    EXPECT_EQ(CCTypes::HSVToColor(2, 1, 1), CCColor4F(0, 1, 0, 1));
    EXPECT_EQ(CCTypes::HSVToColor(7, 1, 1), CCColor4F(1, 0, 1, 1));
}

TEST(Curves, BezierAndCardinalSpline) {
    EXPECT_FLOAT_EQ(CCSplineMath::CubicBezier(0, 1, 2, 3, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(CCSplineMath::QuadBezier(0, 1, 0, 0.5f), 0.5f);
    CCPoint p0(0, 0), p1(1, 2), p2(3, 1), p3(5, 5);
    // Whatever the tension, the curve starts at p1 and ends at p2; p0 and p3 only shape it in
    // between.
    for (float tension : {0.0f, 0.5f, 7.0f}) {
        ExpectNear(CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, tension, 0), p1);
        ExpectNear(CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, tension, 1), p2);
    }
    // Equal midpoints for 7 and 1 show that the tension is limited to 1.
    ExpectNear(CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, 7, 0.5f),
               CCSplineMath::CCCardinalSplineAt(p0, p1, p2, p3, 1, 0.5f));
}

TEST(Randomness, FastRandomRepeatsPerSeedAndStaysInRange) {
    CCFastRandom a(0), b(0);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    // Reinitialising must undo the fifty draws above, so that a continues like a generator newly
    // made from the same seed.
    a.Reinitialise(0);
    CCFastRandom c(0);
    EXPECT_EQ(a.Next(), c.Next());
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LT(c.Next(10), 10);
        // The upper bound is left out in both forms: Next(10) stays below 10 and Next() never
        // gives the largest 32-bit int.
        EXPECT_NE(c.Next(), 2147483647);
    }
    EXPECT_THROW(c.Next(-1), std::out_of_range);
    EXPECT_THROW(c.Next(5, 4), std::out_of_range);
    EXPECT_EQ(CCRandom::GetRandomInt(1, 1), 1);
    for (int i = 0; i < 1000; ++i) EXPECT_LT(CCMacros::CCRandomBetween0And1(), 1.0f);
}

TEST(Lightning, ABoltDrawsOnePositionPerFourUnits) {
    CCLightningTrack bolt({0, 0}, {10, 0});
    EXPECT_EQ(bolt.Track().size(), 8u) << "three pairs with lengths and the last pair to the end";
    EXPECT_EQ(bolt.Track().back(), CCPoint(10, 0));
    ExpectNear(bolt.GetPoint(0), {0, 0});
    ExpectNear(bolt.GetPoint(2), {10, 0});
    bolt.SetSway(0.5f);
    EXPECT_EQ(bolt.Sway(), 1);
}

TEST(Matrices, LookAtProductsAndDecomposition) {
    // The camera sits at z = 1 looking down the negative z axis with y up, so the view keeps the
    // axes and only shifts the world by -1 in z.
    Matrix look = Matrix::CreateLookAt({0, 0, 1}, {0, 0, 0}, {0, 1, 0});
    Matrix expected = Matrix::Identity;
    expected.M43 = -1;
    EXPECT_EQ(look, expected);

    // Vectors are rows, so the left factor acts first: the origin moves to (1, 0, 0) and then
    // turns to (0, 1, 0).
    Matrix m = Matrix::CreateTranslation(1, 0, 0) * Matrix::CreateRotationZ(kPi / 2);
    CCVector3 p = CCVector3::Transform({0, 0, 0}, m);
    EXPECT_NEAR(p.X, 0, 1e-6);
    EXPECT_NEAR(p.Y, 1, 1e-6);

    CCVector3 scale, translation;
    CCQuaternion rotation;
    EXPECT_TRUE(Matrix::CreateScale(2, 3, 4).Decompose(scale, rotation, translation));
    EXPECT_EQ(scale, CCVector3(2, 3, 4));
    EXPECT_EQ(rotation, CCQuaternion::Identity);
    // A zero scale on y leaves no direction to recover a rotation from, so Decompose reports
    // failure.
    Matrix flat = Matrix::Identity;
    flat.M22 = 0;
    EXPECT_FALSE(flat.Decompose(scale, rotation, translation));

    Matrix r = Matrix::CreateFromYawPitchRoll(0.3f, 0.2f, 0.1f);
    Matrix back = Matrix::Invert(r) * r;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(back[i], Matrix::Identity[i], 1e-5) << i;
    EXPECT_THROW(r[16], std::out_of_range);
    EXPECT_THROW(Matrix::CreatePerspectiveFieldOfView(1, 1, 2, 1), std::invalid_argument);
}

TEST(Quaternions, SlerpTakesLinearWeightsWhenClose) {
    CCQuaternion q1(0, 0, 0, 1), opposite(0, 0, 0, -1);
    // A quaternion and its negative are the same rotation. The angle between them is 0, where
    // spherical weights would divide by sin 0, yet an amount of 0 must still return q1 exactly.
    EXPECT_EQ(CCQuaternion::Slerp(q1, opposite, 0), q1);
    auto rz = CCQuaternion::CreateFromAxisAngle({0, 0, 1}, kPi / 2);
    CCVector3 v = CCVector3::Transform({1, 0, 0}, rz);
    EXPECT_NEAR(v.Y, 1, 1e-6);
    auto fromMatrix = CCQuaternion::CreateFromRotationMatrix(Matrix::CreateFromQuaternion(rz));
    // A dot of 1 also fixes the sign; the negated quaternion would give -1.
    EXPECT_NEAR(CCQuaternion::Dot(fromMatrix, rz), 1, 1e-6);
}

TEST(Planes, DistanceIncludesTheOffset) {
    // A plane with normal (0, 2, 0) and D 5 lies 2.5 from the origin.
    EXPECT_FLOAT_EQ(PlaneHelper::PerpendicularDistance({0, 0, 0}, Plane({0, 2, 0}, 5)), 2.5f);
    // 2 * -2.5 + 5 = 0, so this point lies on the plane: D is added to the dot product before the
    // division by the normal's length.
    EXPECT_FLOAT_EQ(PlaneHelper::PerpendicularDistance({0, -2.5f, 0}, Plane({0, 2, 0}, 5)), 0);
    Plane p({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(p.Normal, CCVector3(0, 0, 1));
    EXPECT_EQ(PlaneHelper::ClassifyPoint({0, 0, 3}, p), 3);
}

}  // namespace
