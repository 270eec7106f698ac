/*
 * Holds a quaternion as four floats with its algebra, mostly inline. Normalize and Conjugate exist
 * twice: the static form returns a new value, the member form replaces the object. Length, Inverse
 * and Normalize rest on Dot of the quaternion with itself. Nothing enforces unit length, so
 * callers that combine many rotations should renormalise to keep rounding errors from building up.
 */
#pragma once
// Rotation quaternions: (X, Y, Z) the vector part, W the scalar.

#include "actions/cc_vector.h"

#include <string>

namespace actions {

class Matrix;

struct CCQuaternion {
    float X = 0, Y = 0, Z = 0, W = 0;

    // The default is all zeros, which is not a rotation and cannot be normalised; use Identity for
    // no rotation.
    constexpr CCQuaternion() = default;
    constexpr CCQuaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr CCQuaternion(const CCVector3& v, float w) : X(v.X), Y(v.Y), Z(v.Z), W(w) {}
    explicit constexpr CCQuaternion(const CCVector4& v) : X(v.X), Y(v.Y), Z(v.Z), W(v.W) {}

    static const CCQuaternion Identity;

    friend constexpr CCQuaternion operator+(const CCQuaternion& a, const CCQuaternion& b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.W + b.W};
    }
    friend constexpr CCQuaternion operator-(const CCQuaternion& a, const CCQuaternion& b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, a.W - b.W};
    }
    // Negates all four components, which leaves the rotation the same; Conjugate negates the
    // vector part and reverses it.
    friend constexpr CCQuaternion operator-(const CCQuaternion& a) { return {-a.X, -a.Y, -a.Z, -a.W}; }
    friend constexpr CCQuaternion operator*(const CCQuaternion& a, float f) {
        return {a.X * f, a.Y * f, a.Z * f, a.W * f};
    }
    // The Hamilton product a b.
    friend CCQuaternion operator*(const CCQuaternion& a, const CCQuaternion& b);
    // Multiplies by the inverse on the right, so (a * b) / b gives a back, up to rounding. b must
    // not be zero.
    friend CCQuaternion operator/(const CCQuaternion& a, const CCQuaternion& b) { return a * Inverse(b); }
    // Compares components exactly, so q and -q are unequal though they turn a vector the same way.
    friend constexpr bool operator==(const CCQuaternion&, const CCQuaternion&) = default;

    static CCQuaternion Add(const CCQuaternion& a, const CCQuaternion& b) { return a + b; }
    static CCQuaternion Subtract(const CCQuaternion& a, const CCQuaternion& b) { return a - b; }
    static CCQuaternion Negate(const CCQuaternion& a) { return -a; }
    static CCQuaternion Multiply(const CCQuaternion& a, float f) { return a * f; }
    static CCQuaternion Multiply(const CCQuaternion& a, const CCQuaternion& b) { return a * b; }
    static CCQuaternion Divide(const CCQuaternion& a, const CCQuaternion& b) { return a / b; }
    // value1's rotation followed by value2's: the product value2 value1.
    static CCQuaternion Concatenate(const CCQuaternion& value1, const CCQuaternion& value2) {
        return value2 * value1;
    }
    static CCQuaternion Conjugate(const CCQuaternion& q) { return {-q.X, -q.Y, -q.Z, q.W}; }
    void Conjugate() { *this = Conjugate(*this); }
    static CCQuaternion Inverse(const CCQuaternion& q);
    // For unit quaternions this is the cosine of half the angle between the rotations, up to sign;
    // Lerp and Slerp use the sign to choose the shorter way.
    static float Dot(const CCQuaternion& a, const CCQuaternion& b) {
        return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
    }
    float LengthSquared() const { return Dot(*this, *this); }
    float Length() const;
    // A zero quaternion has no direction: 1 / 0 is infinite and the products become NaN.
    static CCQuaternion Normalize(const CCQuaternion& q) { return q * (1 / q.Length()); }
    void Normalize() { *this = Normalize(*this); }

    static CCQuaternion CreateFromAxisAngle(const CCVector3& axis, float angle);
    static CCQuaternion CreateFromYawPitchRoll(float yaw, float pitch, float roll);
    static CCQuaternion CreateFromRotationMatrix(const Matrix& m);
    static CCQuaternion Lerp(const CCQuaternion& q1, const CCQuaternion& q2, float amount);
    static CCQuaternion Slerp(const CCQuaternion& q1, const CCQuaternion& q2, float amount);

    CCVector4 ToVector4() const { return {X, Y, Z, W}; }
    int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace actions
