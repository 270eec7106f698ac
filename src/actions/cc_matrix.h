/*
 * Declares the matrix value type used for transforms and projections: 16 public floats, accessors
 * that read its rows as directions, operators, and static builders that return new matrices. The
 * named arithmetic functions forward to the operators, and several overloads forward to one main
 * version, so a change of behavior belongs in the operator or that version. Apart from the setters
 * and the non-const index operators, the member functions leave the object unchanged. A typical
 * transform is built by multiplying builder results in the order they should apply.
 */
#pragma once
// A 4 x 4 matrix, row by row. Points are rows: vector x matrix, with the
// translation in M41, M42, M43; Multiply(m1, m2) applies m1 first.
// Projections map the near plane to depth 0 and the far plane to 1.

#include "actions/cc_quaternion.h"
#include "actions/cc_vector.h"

#include <array>
#include <string>

namespace actions {

// A declaration is enough because planes are only taken by reference here; the .cpp includes the
// full type.
struct Plane;

class Matrix {
public:
    // The zero defaults matter: the projection builders set only the cells they need and count on
    // the rest, including M44 in the perspective ones, being 0.
    float M11 = 0, M12 = 0, M13 = 0, M14 = 0;
    float M21 = 0, M22 = 0, M23 = 0, M24 = 0;
    float M31 = 0, M32 = 0, M33 = 0, M34 = 0;
    float M41 = 0, M42 = 0, M43 = 0, M44 = 0;

    // Gives the all-zero matrix, not Identity; multiplying by it wipes out the other operand.
    constexpr Matrix() = default;
    constexpr Matrix(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24,
                     float m31, float m32, float m33, float m34, float m41, float m42, float m43, float m44)
        : M11(m11),
          M12(m12),
          M13(m13),
          M14(m14),
          M21(m21),
          M22(m22),
          M23(m23),
          M24(m24),
          M31(m31),
          M32(m32),
          M33(m33),
          M34(m34),
          M41(m41),
          M42(m42),
          M43(m43),
          M44(m44) {}
    // Each vector becomes one row, so a transform takes its three axes with W = 0 and its position
    // with W = 1.
    Matrix(const CCVector4& row1, const CCVector4& row2, const CCVector4& row3, const CCVector4& row4);

    static const Matrix Identity;

    // Row-major element 0 to 15; any other index throws std::out_of_range.
    float& operator[](int index);
    // Returns a copy, so a const matrix cannot be changed through it.
    float operator[](int index) const;
    // Keep row and column within 0 to 3. The range check sees only the combined index, so (0, 4)
    // is index 4, which is M21.
    float& operator()(int row, int column) { return (*this)[row * 4 + column]; }
    float operator()(int row, int column) const { return (*this)[row * 4 + column]; }

    // The rows are where the unit axes land under this transform, so they carry its scale and are
    // unit vectors only without one. Forward is the negated third row because the view direction
    // is -Z.
    CCVector3 Right() const { return {M11, M12, M13}; }
    CCVector3 Left() const { return -Right(); }
    CCVector3 Up() const { return {M21, M22, M23}; }
    CCVector3 Down() const { return -Up(); }
    CCVector3 Backward() const { return {M31, M32, M33}; }
    CCVector3 Forward() const { return -Backward(); }
    CCVector3 Translation() const { return {M41, M42, M43}; }
    // Reads the diagonal, which equals the scale only when there is no rotation. After a quarter
    // turn about Z, X and Y read about 0; Decompose measures row lengths instead.
    CCVector3 Scale() const { return {M11, M22, M33}; }
    void SetRight(const CCVector3& v);
    void SetLeft(const CCVector3& v) { SetRight(-v); }
    void SetUp(const CCVector3& v);
    void SetDown(const CCVector3& v) { SetUp(-v); }
    void SetBackward(const CCVector3& v);
    // Stores the negated vector in row 3, so Forward() then gives back v.
    void SetForward(const CCVector3& v) { SetBackward(-v); }
    void SetTranslation(const CCVector3& v);
    void SetScale(const CCVector3& v);
    // Hands over the matrix as it is, scale included; Decompose divides the scale out first.
    CCQuaternion Rotation() const { return CCQuaternion::CreateFromRotationMatrix(*this); }

    friend Matrix operator+(const Matrix& a, const Matrix& b);
    friend Matrix operator-(const Matrix& a, const Matrix& b);
    friend Matrix operator-(const Matrix& a);
    friend Matrix operator*(const Matrix& a, const Matrix& b);
    friend Matrix operator*(const Matrix& a, float f);
    friend Matrix operator/(const Matrix& a, const Matrix& b);
    friend Matrix operator/(const Matrix& a, float divider);
    // Compares cells exactly: a NaN makes a matrix unequal even to itself, 0 equals -0, and
    // results that differ by rounding are unequal.
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;

    static Matrix Add(const Matrix& a, const Matrix& b) { return a + b; }
    static Matrix Subtract(const Matrix& a, const Matrix& b) { return a - b; }
    static Matrix Negate(const Matrix& a) { return -a; }
    static Matrix Multiply(const Matrix& a, const Matrix& b) { return a * b; }
    static Matrix Multiply(const Matrix& a, float f) { return a * f; }
    static Matrix Divide(const Matrix& a, const Matrix& b) { return a / b; }
    static Matrix Divide(const Matrix& a, float f) { return a / f; }
    static Matrix Transpose(const Matrix& m);
    float Determinant() const;
    static Matrix Invert(const Matrix& m);  // no test for a zero determinant
    // amount 0 gives a, and values outside 0 to 1 extrapolate.
    static Matrix Lerp(const Matrix& a, const Matrix& b, float amount);

    static Matrix CreateTranslation(float x, float y, float z);
    static Matrix CreateTranslation(const CCVector3& v) { return CreateTranslation(v.X, v.Y, v.Z); }
    static Matrix CreateScale(float scale) { return CreateScale(scale, scale, scale); }
    static Matrix CreateScale(float x, float y, float z);
    static Matrix CreateScale(const CCVector3& v) { return CreateScale(v.X, v.Y, v.Z); }
    static Matrix CreateRotationX(float radians);
    static Matrix CreateRotationY(float radians);
    static Matrix CreateRotationZ(float radians);
    // The axis goes to the quaternion builder as given, and the conversion to a matrix expects a
    // unit quaternion.
    static Matrix CreateFromAxisAngle(const CCVector3& axis, float angle);
    static Matrix CreateFromQuaternion(const CCQuaternion& q);
    static Matrix CreateFromYawPitchRoll(float yaw, float pitch, float roll);
    static Matrix CreateLookAt(const CCVector3& cameraPosition, const CCVector3& cameraTarget,
                               const CCVector3& cameraUpVector);
    static Matrix CreateWorld(const CCVector3& position, const CCVector3& forward, const CCVector3& up);
    // Invalid arguments throw std::invalid_argument naming the first one that fails.
    static Matrix CreatePerspectiveFieldOfView(float fieldOfView, float aspectRatio, float near, float far);
    static Matrix CreatePerspective(float width, float height, float near, float far);
    static Matrix CreatePerspectiveOffCenter(float left, float right, float bottom, float top, float near,
                                             float far);
    static Matrix CreatePerspectiveOffCenter(const Rectangle& viewport, float near, float far);
    static Matrix CreateOrthographic(float width, float height, float near, float far);
    static Matrix CreateOrthographicOffCenter(float left, float right, float bottom, float top, float near,
                                              float far);
    static Matrix CreateOrthographicOffCenter(const Rectangle& viewport, float near, float far);
    // cameraForwardVector may be null and is read only when object and camera almost coincide.
    static Matrix CreateBillboard(const CCVector3& objectPosition, const CCVector3& cameraPosition,
                                  const CCVector3& cameraUpVector,
                                  const CCVector3* cameraForwardVector = nullptr);
    // Turns the object only about rotateAxis. objectForwardVector is read only if that axis nearly
    // lines up with the view direction, and null selects a world axis instead.
    static Matrix CreateConstrainedBillboard(const CCVector3& objectPosition, const CCVector3& cameraPosition,
                                             const CCVector3& rotateAxis,
                                             const CCVector3* cameraForwardVector = nullptr,
                                             const CCVector3* objectForwardVector = nullptr);
    static Matrix CreateReflection(const Plane& value);
    static Matrix CreateShadow(const CCVector3& lightDirection, const Plane& plane);
    // Writes all three outputs, and returns false with an identity rotation if any scale is zero.
    // Shear has no output of its own, so a sheared matrix cannot be rebuilt from the parts.
    bool Decompose(CCVector3& scale, CCQuaternion& rotation, CCVector3& translation) const;

    // Returns a copy in row-major order, the same numbering as the index operator: element 12 is
    // M41.
    std::array<float, 16> ToFloatArray() const;
    int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace actions
