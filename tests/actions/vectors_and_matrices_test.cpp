/*
 * Checks the vector, matrix, quaternion and plane arithmetic against results worked out by hand.
 * The ExpectNear overloads compare component by component and name the one that differs, for
 * results that pass through roots or trigonometry; whole-number cases use exact equality. Vectors
 * are rows multiplied from the left, so a matrix keeps its translation in the fourth row, and many
 * of the expected values rest on that. Error cases compare the exception's text, which tells which
 * precondition was refused.
 */
#include "actions/cc_matrix.h"
#include "actions/cc_plane.h"
#include "actions/cc_quaternion.h"
#include "actions/cc_vector.h"
#include "actions/math_helper.h"

#include "value_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace actions;

using test::kPi;

// Serves the vector types that offer Components(). The quaternion and matrix overloads below are
// not templates, so they win for their own types.
template <class V>
void ExpectNear(const V& got, const V& want, const char* what = "") {
    auto g = got.Components(), w = want.Components();
    for (size_t i = 0; i < g.size(); ++i) EXPECT_NEAR(g[i], w[i], 1e-5f) << what << " component " << i;
}

// Compares the four numbers, not the rotations: a quaternion and its negative count as different
// here.
void ExpectNear(const CCQuaternion& got, const CCQuaternion& want, const char* what = "") {
    ExpectNear(got.ToVector4(), want.ToVector4(), what);
}

void ExpectNear(const Matrix& got, const Matrix& want, float eps = 1e-5f) {
    auto g = got.ToFloatArray(), w = want.ToFloatArray();
    for (size_t i = 0; i < g.size(); ++i) EXPECT_NEAR(g[i], w[i], eps) << "element " << i;
}

// A quarter turn about z.
const CCQuaternion kQuarterZ(0, 0, std::sqrt(0.5f), std::sqrt(0.5f));

TEST(Vectors, ReflectAndTransformByMatricesAndQuaternions) {
    Matrix move = Matrix::CreateTranslation(10, 20, 30);
    // Reflection is v - 2 (v . n) n: the dot product is -1, so (1, -1) + 2 * (0, 1) = (1, 1).
    EXPECT_EQ(CCVector2::Reflect({1, -1}, {0, 1}), CCVector2(1, 1));
    EXPECT_EQ(CCVector3::Reflect({1, -1, 0}, {0, 1, 0}), CCVector3(1, 1, 0));
    EXPECT_EQ(CCVector2::Transform({1, 2}, move), CCVector2(11, 22));
    EXPECT_EQ(CCVector2::TransformNormal({1, 2}, move), CCVector2(1, 2)) << "a normal ignores translation";
    EXPECT_EQ(CCVector3::TransformNormal({1, 2, 3}, move), CCVector3(1, 2, 3));
    // The missing components are filled in as Z = 0 and W = 1, which is why Z comes out as the
    // full translation of 30.
    EXPECT_EQ(CCVector4::Transform(CCVector2(1, 2), move), CCVector4(11, 22, 30, 1));
    EXPECT_EQ(CCVector4::Transform(CCVector3(1, 2, 3), move), CCVector4(11, 22, 33, 1));
    // The translation row is multiplied by W, so a vector with W = 0 is a direction and does not
    // move.
    EXPECT_EQ(CCVector4::Transform(CCVector4(1, 2, 3, 0), move), CCVector4(1, 2, 3, 0));
    // The quarter turn takes x to y. Whatever it has no part in, Z along its axis and W, passes
    // through unchanged.
    ExpectNear(CCVector2::Transform({1, 0}, kQuarterZ), CCVector2(0, 1));
    ExpectNear(CCVector3::Transform({1, 0, 5}, kQuarterZ), CCVector3(0, 1, 5));
    ExpectNear(CCVector4::Transform(CCVector4(1, 0, 0, 7), kQuarterZ), CCVector4(0, 1, 0, 7));
}

TEST(Vectors, ArrayTransformsCheckTheirRangesBeforeWriting) {
    Matrix move = Matrix::CreateTranslation(10, 20, 0);
    const std::vector<CCVector2> source{{1, 2}, {3, 4}};
    std::vector<CCVector2> all(2);
    CCVector2::Transform(&source, move, &all);
    EXPECT_EQ(all, (std::vector<CCVector2>{{11, 22}, {13, 24}}));
    std::vector<CCVector2> one(1);
    // Reads from source index 1 and writes to destination index 0, one element: (3, 4) becomes
    // (13, 24).
    CCVector2::Transform(&source, 1, move, &one, 0, 1);
    EXPECT_EQ(one[0], CCVector2(13, 24));
    // Normals ignore the translation, so the values left from the earlier call must be overwritten
    // with the source's own.
    CCVector2::TransformNormal(&source, move, &all);
    EXPECT_EQ(all, source);

    // Runs a call and returns the text of its error. The checks share one exception type, so only
    // the text shows which of them fired; an exception of another type escapes and fails the test.
    auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // short3 is empty and has no room for even one result, while wide3 has spare elements that
    // show writes outside the range.
    std::vector<CCVector3> source3{{1, 1, 1}}, short3, wide3(3);
    CCVector3::Transform(&source3, 0, move, &wide3, 2, 1);
    EXPECT_EQ(wide3[2], CCVector3(11, 21, 1));
    EXPECT_EQ(wide3[0], CCVector3()) << "only the counted range is written";
    // For a null array the text is just the name of the parameter.
    EXPECT_EQ(message([&] { CCVector3::Transform(nullptr, move, &short3); }), "sourceArray");
    EXPECT_EQ(message([&] { CCVector3::TransformNormal(&source3, move, nullptr); }), "destinationArray");
    EXPECT_EQ(message([&] { CCVector3::Transform(&source3, move, &short3); }),
              "Destination array length is lesser than source array length");
    std::vector<CCVector4> source4{{1, 1, 1, 1}}, target4{{9, 9, 9, 9}};
    // Two elements are asked for where both arrays hold one. The error names the source, so its
    // range is tested before the destination's.
    EXPECT_EQ(message([&] { CCVector4::Transform(&source4, 0, move, &target4, 0, 2); }),
              "Source array length is lesser than sourceIndex + length");
    // The source range fits this time, but destination index 1 plus length 1 goes past the single
    // element.
    EXPECT_EQ(message([&] { CCVector4::Transform(&source4, 0, move, &target4, 1, 1); }),
              "Destination array length is lesser than destinationIndex + length");
    EXPECT_EQ(target4[0], CCVector4(9, 9, 9, 9)) << "nothing is written on an error";
    CCVector4::Transform(&source4, move, &target4);
    EXPECT_EQ(target4[0], CCVector4(11, 21, 1, 1));
}

TEST(Vectors, PointsHashesAndTexts) {
    // Both signs truncate toward zero; rounding down would turn -2.7 into -3.
    EXPECT_EQ(CCVector2(-2.7f, 2.7f).ToPoint(), Point(-2, 2));
    // 0x3f800000 is the bit pattern of 1.0f and zero has no bits set, so CCVector2 hashes the bits
    // of its components.
    EXPECT_EQ(CCVector2(1, 0).GetHashCode(), 0x3f800000);
    // CCVector4 uses the values instead of the bits: the sum, 6, is truncated to an int. The next
    // case sums to about 0.9 and gives 0.
    EXPECT_EQ(CCVector4(1.5f, 1.5f, 1.5f, 1.5f).GetHashCode(), 6);
    EXPECT_EQ(CCVector4(0.4f, 0.4f, 0.1f, 0).GetHashCode(), 0);
    // Whole floats are printed without a decimal point.
    EXPECT_EQ(CCVector2(1, 2).ToString(), "{X:1 Y:2}");
    EXPECT_EQ(CCVector3(1, 2, 3).ToString(), "{X:1 Y:2 Z:3}");
    EXPECT_EQ(CCVector4(1, 2, 3, 4).ToString(), "{X:1 Y:2 Z:3 W:4}");
    EXPECT_EQ(Point(1, -2).ToString(), "{X:1 Y:-2}");
    EXPECT_EQ(Rectangle(1, 2, 3, 4).ToString(), "{X:1 Y:2 Width:3 Height:4}");
}

TEST(IntegerRectangles, IntersectUnionAndInflate) {
    EXPECT_EQ(Rectangle::Intersect({0, 0, 10, 10}, {5, 5, 10, 10}), Rectangle(5, 5, 5, 5));
    EXPECT_EQ(Rectangle::Intersect({0, 0, 10, 10}, {10, 0, 5, 5}), Rectangle::Empty) << "touching is apart";
    // The union is the smallest rectangle holding both, gap included: from 0 to 5 + 1 = 6 on each
    // axis.
    EXPECT_EQ(Rectangle::Union({0, 0, 1, 1}, {5, 5, 1, 1}), Rectangle(0, 0, 6, 6));
    Rectangle r(0, 0, 10, 10);
    // Each amount moves both opposite edges, so the size grows by twice as much: the width is 10 +
    // 2 * 2 = 14 and the height 10 + 2 * 3 = 16.
    r.Inflate(2, 3);
    EXPECT_EQ(r, Rectangle(-2, -3, 14, 16));
    // 1.9 counts as 1 and -1.9 as -1: x goes from -2 to -3 and the width to 16, while y goes from
    // -3 to -2 and the height to 14.
    r.Inflate(1.9f, -1.9f);
    EXPECT_EQ(r, Rectangle(-3, -2, 16, 14)) << "float amounts are truncated first";
}

TEST(ScalarMath, CurvesThroughTheirEnds) {
    // Evenly spaced values lie on a straight line, so halfway between the second and third is 1.5.
    EXPECT_FLOAT_EQ(MathHelper::CatmullRom(0, 1, 2, 3, 0.5f), 1.5f);
    // At amounts 0 and 1 the tangents of 5 drop out and the end values come back unchanged.
    EXPECT_FLOAT_EQ(MathHelper::Hermite(1, 5, 3, 5, 0), 1);
    EXPECT_FLOAT_EQ(MathHelper::Hermite(1, 5, 3, 5, 1), 3);
    EXPECT_FLOAT_EQ(MathHelper::Hermite(1, 0, 3, 0, 0.5f), 2);
    EXPECT_FLOAT_EQ(MathHelper::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(MathHelper::SmoothStep(0, 10, 2), 10) << "the amount is limited to 1";
}

TEST(Matrices, ArithmeticRowsAndOwnProperties) {
    // The four vectors are rows, so M23, second row and third column, is 7.
    Matrix a(CCVector4(1, 2, 3, 4), CCVector4(5, 6, 7, 8), CCVector4(9, 10, 11, 12),
             CCVector4(13, 14, 15, 16));
    EXPECT_EQ(a.M23, 7);
    EXPECT_EQ((a + Matrix::Identity) - Matrix::Identity, a);
    // A default matrix is all zeros, not the identity.
    EXPECT_EQ(-a + a, Matrix());
    EXPECT_EQ((a * 2) / 2, a);
    EXPECT_EQ((a / a).M44, 1) << "division is element by element";
    EXPECT_EQ(Matrix::Transpose(a).M12, 5);
    EXPECT_EQ(Matrix::CreateScale(2, 3, 4).Determinant(), 24);
    // Elements are blended one by one: (1 + 3) / 2 = 2 on the scaled diagonal, while M44 stays 1.
    EXPECT_EQ(Matrix::Lerp(Matrix::Identity, Matrix::CreateScale(3), 0.5f), Matrix::CreateScale(2));
    std::array<float, 16> elements = a.ToFloatArray();
    // The array runs row by row: index 4 is M21 and index 15 is M44.
    EXPECT_EQ(elements[4], 5);
    EXPECT_EQ(elements[15], 16);
    // The element hashes are added, and the four ones of the diagonal contribute one bit pattern
    // each; combined by XOR they would cancel out. The product exceeds a signed int, hence the
    // unsigned arithmetic before the cast.
    EXPECT_EQ(Matrix::Identity.GetHashCode(), int32_t(4u * 0x3f800000u));
    EXPECT_TRUE(Matrix::Identity.ToString().starts_with("{M11:1 M12:0 M13:0 M14:0} {M21:0"));

    Matrix m = Matrix::Identity;
    // Each setter writes the first three elements of one row, in order from the first row to the
    // fourth, and leaves the last column alone.
    m.SetRight({1, 2, 3});
    m.SetUp({4, 5, 6});
    m.SetBackward({7, 8, 9});
    m.SetTranslation({10, 11, 12});
    EXPECT_EQ(m, Matrix(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 1));
    // The scale is just the diagonal: setting it keeps the other elements, so the first row
    // becomes (-1, 2, 3), and reading it back keeps the signs, which row lengths would lose.
    m.SetScale({-1, -2, -3});
    EXPECT_EQ(m.Scale(), CCVector3(-1, -2, -3));
    EXPECT_EQ(m.Right(), CCVector3(-1, 2, 3));
}

TEST(Matrices, RotationsTurnCounterclockwiseAboutTheirAxis) {
    ExpectNear(CCVector3::Transform({0, 1, 0}, Matrix::CreateRotationX(kPi / 2)), CCVector3(0, 0, 1));
    ExpectNear(CCVector3::Transform({0, 0, 1}, Matrix::CreateRotationY(kPi / 2)), CCVector3(1, 0, 0));
    ExpectNear(Matrix::CreateFromAxisAngle(CCVector3::UnitZ, 0.7f), Matrix::CreateRotationZ(0.7f));
    // An object facing the default forward with the default up has no rotation, so only its
    // translation remains.
    EXPECT_EQ(Matrix::CreateWorld({1, 2, 3}, CCVector3::Forward, CCVector3::Up),
              Matrix::CreateTranslation(1, 2, 3));
}

TEST(Matrices, ProjectionsMapNearToZeroAndRejectBadPlanes) {
    // With near 1 and far 10, M33 = 10 / (1 - 10) and M43 = 1 * 10 / (1 - 10). A point on the near
    // plane, z = -1, gets -M33 + M43 = 0 as its depth, and M34 = -1 turns its distance into W.
    Matrix p = Matrix::CreatePerspective(2, 2, 1, 10);
    EXPECT_FLOAT_EQ(p.M11, 1);
    EXPECT_FLOAT_EQ(p.M33, 10 / -9.0f);
    EXPECT_FLOAT_EQ(p.M34, -1);
    EXPECT_FLOAT_EQ(p.M43, 10 / -9.0f);
    // The offset of the centre is (left + right) / (right - left) = 2 / 2 = 1, and the same holds
    // vertically.
    Matrix off = Matrix::CreatePerspectiveOffCenter(0, 2, 0, 2, 1, 10);
    EXPECT_FLOAT_EQ(off.M31, 1);
    EXPECT_FLOAT_EQ(off.M32, 1);
    EXPECT_EQ(Matrix::CreatePerspectiveOffCenter(Rectangle(0, 0, 2, 2), 1, 10),
              Matrix::CreatePerspectiveOffCenter(0, 2, 2, 0, 1, 10))
        << "a viewport's bottom is its lower edge in y-down counting";

    // M22 = 2 / height = 0.5, and both M33 = 1 / (1 - 11) and M43 = 1 / (1 - 11) are -0.1.
    Matrix o = Matrix::CreateOrthographic(2, 4, 1, 11);
    EXPECT_FLOAT_EQ(o.M22, 0.5f);
    EXPECT_FLOAT_EQ(o.M33, -0.1f);
    EXPECT_FLOAT_EQ(o.M43, -0.1f);
    Matrix box = Matrix::CreateOrthographicOffCenter(0, 2, 0, 4, 1, 11);
    // The right upper corner of the volume maps to (1, 1), and z = -1, on the near plane, to depth
    // 0.
    ExpectNear(CCVector3::Transform({2, 4, -1}, box), CCVector3(1, 1, 0));
    EXPECT_EQ(Matrix::CreateOrthographicOffCenter(Rectangle(0, 0, 2, 4), 1, 11),
              Matrix::CreateOrthographicOffCenter(0, 2, 4, 0, 1, 11));

    auto message = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { Matrix::CreatePerspective(2, 2, 0, 10); }), "nearPlaneDistance <= 0");
    // A far distance of -1 is also less than the near one, so this text shows that the sign is
    // tested before the order.
    EXPECT_EQ(message([] { Matrix::CreatePerspectiveOffCenter(0, 1, 0, 1, 1, -1); }),
              "farPlaneDistance <= 0");
    EXPECT_EQ(message([] { Matrix::CreatePerspective(2, 2, 5, 1); }),
              "nearPlaneDistance >= farPlaneDistance");
}

TEST(Matrices, BillboardsFaceTheCamera) {
    // A half turn about y: the backward row points to -z, so the front looks along +z from z = -5
    // toward the camera at the origin.
    Matrix facing(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, -5, 1);
    ExpectNear(Matrix::CreateBillboard({0, 0, -5}, {0, 0, 0}, CCVector3::Up, nullptr), facing);
    ExpectNear(Matrix::CreateConstrainedBillboard({0, 0, -5}, {0, 0, 0}, CCVector3::Up, nullptr, nullptr),
               facing);
    CCVector3 forward(1, 0, 0);
    // Object and camera share a position, so no direction can be derived from the two; the forward
    // passed in decides instead.
    Matrix onCamera = Matrix::CreateBillboard({0, 0, 0}, {0, 0, 0}, CCVector3::Up, &forward);
    ExpectNear(onCamera.Right(), CCVector3(0, 0, 1));
    ExpectNear(onCamera.Backward(), CCVector3(-1, 0, 0), "an object on the camera looks along its forward");
    // Looking along the axis itself, the constrained board falls back on the forward direction.
    Matrix alongAxis =
        Matrix::CreateConstrainedBillboard({0, 5, 0}, {0, 0, 0}, CCVector3::Up, nullptr, nullptr);
    ExpectNear(alongAxis, Matrix(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 5, 0, 1));
}

TEST(Matrices, ReflectionsAndShadowsOnAPlane) {
    Plane atTwo(CCVector3(0, 1, 0), -2);  // y = 2
    // y = 5 is 3 above the plane, so its mirror image is 3 below it, at 2 - 3 = -1.
    ExpectNear(CCVector3::Transform({3, 5, 0}, Matrix::CreateReflection(atTwo)), CCVector3(3, -1, 0));
    Matrix shadow = Matrix::CreateShadow({0, -1, 0}, Plane(CCVector3(0, 1, 0), 0));
    // The projection may leave W at a value other than 1, so the point is found only after
    // dividing by W.
    CCVector4 cast = CCVector4::Transform(CCVector3(1, 5, 2), shadow);
    ExpectNear(CCVector3(cast.X / cast.W, cast.Y / cast.W, cast.Z / cast.W), CCVector3(1, 0, 2),
               "a light from above drops the point onto the floor");
}

TEST(Quaternions, LerpInverseProductLengthAndTexts) {
    // Halfway to a half turn about z the blend is (0, 0, 0.5, 0.5), which is scaled back to length
    // 1: a quarter turn.
    ExpectNear(CCQuaternion::Lerp(CCQuaternion::Identity, {0, 0, 1, 0}, 0.5f),
               CCQuaternion(0, 0, std::sqrt(0.5f), std::sqrt(0.5f)));
    ExpectNear(CCQuaternion::Lerp(CCQuaternion::Identity, {0, 0, 0, -1}, 0.5f), CCQuaternion::Identity,
               "the shorter way: the second is negated when the dot is negative");
    // The inverse is the conjugate divided by the squared length: 2 / 4 = 0.5. For a unit
    // quaternion the two are the same.
    EXPECT_EQ(CCQuaternion::Inverse({0, 0, 0, 2}), CCQuaternion(0, 0, 0, 0.5f));
    EXPECT_EQ(CCQuaternion(1, 0, 0, 0) * CCQuaternion(0, 1, 0, 0), CCQuaternion(0, 0, 1, 0)) << "i j = k";
    EXPECT_EQ(CCQuaternion(1, 2, 2, 4).Length(), 5);
    EXPECT_EQ(CCQuaternion::Identity.GetHashCode(), 0x3f800000);
    EXPECT_EQ(CCQuaternion::Identity.ToString(), "{X:0 Y:0 Z:0 W:1}");
}

TEST(Planes, NormaliseTransformHashAndText) {
    Plane p(CCVector3(0, 2, 0), 4);
    // D is divided by the normal's length along with the normal, 4 / 2 = 2; otherwise the plane
    // itself would move.
    p.Normalize();
    EXPECT_EQ(p, Plane(CCVector3(0, 1, 0), 2));
    Plane moved = Plane::Transform(p, Matrix::CreateTranslation(0, 3, 0));
    ExpectNear(moved.Normal, CCVector3(0, 1, 0));
    EXPECT_NEAR(moved.D, -1, 1e-5f) << "the plane y = -2 moved up by 3 is y = 1";
    // A rotation about the origin keeps the plane's distance from it, so D stays 2 and only the
    // normal turns, from +y to -x.
    Plane turned = Plane::Transform(p, kQuarterZ);
    ExpectNear(turned.Normal, CCVector3(-1, 0, 0));
    EXPECT_EQ(turned.D, 2);
    // The normal contributes 1 and D the bit pattern of 2.0f, which is 0x40000000.
    EXPECT_EQ(p.GetHashCode(), 1 ^ 0x40000000);
    EXPECT_EQ(p.ToString(), "{Normal:{X:0 Y:1 Z:0} D:2}");
}

TEST(ScalarMath, PowersOfTwoBarycentricWeightsAndEmptiness) {
    EXPECT_TRUE(MathHelper::IsPowerOfTwo(1));
    EXPECT_TRUE(MathHelper::IsPowerOfTwo(1024));
    // Zero needs a rule of its own: the usual bit test, x & (x - 1), gives 0 for it as it does for
    // a power of two.
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(0));
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(-8));
    EXPECT_FALSE(MathHelper::IsPowerOfTwo(12));
    EXPECT_FLOAT_EQ(MathHelper::ToDegrees(kPi), 180);
    // The weights belong to the second and third points as offsets from the first: 0.5 * 10 = 5
    // and 0.25 * 10 = 2.5.
    EXPECT_EQ(CCVector2::Barycentric({0, 0}, {10, 0}, {0, 10}, 0.5f, 0.25f), CCVector2(5, 2.5f));
    EXPECT_TRUE(Rectangle().IsEmpty());
    EXPECT_FALSE(Rectangle(1, 0, 0, 0).IsEmpty()) << "empty only when all four are 0";
}

TEST(Quaternions, ConjugateConcatenateAndDivide) {
    CCQuaternion q(1, 2, 3, 4);
    EXPECT_EQ(CCQuaternion::Conjugate(q), CCQuaternion(-1, -2, -3, 4));
    // Concatenate takes its operands in the order they are applied, the reverse of the product.
    // The order matters: i j is k, but j i is -k.
    EXPECT_EQ(CCQuaternion::Concatenate(CCQuaternion(1, 0, 0, 0), CCQuaternion(0, 1, 0, 0)),
              CCQuaternion(0, 1, 0, 0) * CCQuaternion(1, 0, 0, 0))
        << "the first rotation, then the second";
    ExpectNear(CCQuaternion::Divide(kQuarterZ, kQuarterZ), CCQuaternion::Identity);
    Plane floor(CCVector3(0, 1, 0), 2);
    // DotCoordinate adds D to the dot product, 3 + 2 = 5; DotNormal leaves it out.
    EXPECT_EQ(floor.DotCoordinate({5, 3, 5}), 5);
    EXPECT_EQ(floor.DotNormal({5, 3, 5}), 3);
}

}  // namespace
