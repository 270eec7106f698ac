/*
 * Builds quaternions from an axis, from three angles or from a matrix, multiplies and inverts
 * them, and interpolates between two. Constructors of rotations work with half angles, because a
 * rotation applies its quaternion twice. Both interpolations flip a sign when needed, since q and
 * -q are the same rotation and the nearer one gives the shorter path.
 */
#include "actions/cc_quaternion.h"

#include "actions/cc_matrix.h"
#include "actions/float_hash.h"

#include <fmt/format.h>

#include <cmath>

namespace actions {

const CCQuaternion CCQuaternion::Identity{0, 0, 0, 1};

// Order matters: the product applies b's rotation first and then a's, which Concatenate relies on.
CCQuaternion operator*(const CCQuaternion& a, const CCQuaternion& b) {
    return {a.X * b.W + a.W * b.X + a.Y * b.Z - a.Z * b.Y, a.Y * b.W + a.W * b.Y + a.Z * b.X - a.X * b.Z,
            a.Z * b.W + a.W * b.Z + a.X * b.Y - a.Y * b.X, a.W * b.W - (a.X * b.X + a.Y * b.Y + a.Z * b.Z)};
}

// For a unit quaternion this equals the conjugate; the division by the squared length covers other
// lengths. A zero quaternion has no inverse and gives non-numbers.
CCQuaternion CCQuaternion::Inverse(const CCQuaternion& q) { return Conjugate(q) * (1 / q.LengthSquared()); }

float CCQuaternion::Length() const { return std::sqrt(LengthSquared()); }

// The axis must have unit length for a unit result. A quarter turn about z gives about (0, 0,
// 0.707, 0.707).
CCQuaternion CCQuaternion::CreateFromAxisAngle(const CCVector3& axis, float angle) {
    float s = std::sin(angle / 2);
    return {axis.X * s, axis.Y * s, axis.Z * s, std::cos(angle / 2)};
}

// Equals the product yaw * pitch * roll, with yaw about Y, pitch about X and roll about Z, so roll
// acts first.
CCQuaternion CCQuaternion::CreateFromYawPitchRoll(float yaw, float pitch, float roll) {
    float cy = std::cos(yaw / 2), sy = std::sin(yaw / 2);
    float cp = std::cos(pitch / 2), sp = std::sin(pitch / 2);
    float cr = std::cos(roll / 2), sr = std::sin(roll / 2);
    return {cy * sp * cr + sy * cp * sr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
            cy * cp * cr + sy * sp * sr};
}

CCQuaternion CCQuaternion::CreateFromRotationMatrix(const Matrix& m) {
    float trace = m.M11 + m.M22 + m.M33;
    // The branches take the square root for a component that is large enough to divide by. The
    // identity has trace 3, so s = 2 and W = 1; a half turn about X has trace -1 and W = 0, and
    // goes to the M11 branch, where X = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1), h = 0.5f / s;
        return {(m.M23 - m.M32) * h, (m.M31 - m.M13) * h, (m.M12 - m.M21) * h, s / 2};
    }
    if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        float s = std::sqrt(1 + m.M11 - m.M22 - m.M33), h = 0.5f / s;
        return {s / 2, (m.M21 + m.M12) * h, (m.M31 + m.M13) * h, (m.M23 - m.M32) * h};
    }
    if (m.M22 > m.M33) {
        float s = std::sqrt(1 + m.M22 - m.M11 - m.M33), h = 0.5f / s;
        return {(m.M21 + m.M12) * h, s / 2, (m.M32 + m.M23) * h, (m.M31 - m.M13) * h};
    }
    float s = std::sqrt(1 + m.M33 - m.M11 - m.M22), h = 0.5f / s;
    return {(m.M31 + m.M13) * h, (m.M32 + m.M23) * h, s / 2, (m.M12 - m.M21) * h};
}

CCQuaternion CCQuaternion::Lerp(const CCQuaternion& q1, const CCQuaternion& q2, float amount) {
    float d = Dot(q1, q2);
    CCQuaternion r = d >= 0 ? q1 * (1 - amount) + q2 * amount : q1 * (1 - amount) - q2 * amount;
    return Normalize(r);
}

CCQuaternion CCQuaternion::Slerp(const CCQuaternion& q1, const CCQuaternion& q2, float amount) {
    float d = Dot(q1, q2);
    bool flip = d < 0;
    if (flip) d = -d;
    float w1, w2;
    // Near-equal inputs would divide by a sine close to 0, and rounding may push d above 1, where
    // acos gives NaN. Linear weights are close enough here.
    if (d > 0.999999f) {
        w1 = 1 - amount;
        w2 = amount;
    } else {
        float theta = std::acos(d), sinTheta = std::sin(theta);
        w1 = std::sin((1 - amount) * theta) / sinTheta;
        w2 = std::sin(amount * theta) / sinTheta;
    }
    if (flip) w2 = -w2;
    return q1 * w1 + q2 * w2;
}

int32_t CCQuaternion::GetHashCode() const { return HashSum({X, Y, Z, W}); }

std::string CCQuaternion::ToString() const { return fmt::format("{{X:{} Y:{} Z:{} W:{}}}", X, Y, Z, W); }

}  // namespace actions
