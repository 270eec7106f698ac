/*
 * Holds the vector constants, the transforms by matrix and quaternion, the text forms, and the
 * rectangle arithmetic. Single-vector transforms do the arithmetic; the array forms wrap them in a
 * lambda and pass it to TransformAll or TransformRange, which check the arguments and do the
 * copying. Quaternion transforms of all three vector sizes go through Rotate. Apart from the
 * constants nothing here is shared, so calls depend on their arguments alone.
 */
#include "actions/cc_vector.h"

#include "actions/cc_matrix.h"
#include "actions/cc_quaternion.h"
#include "actions/float_hash.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace actions {

// These constants use constexpr constructors with constant arguments, so they are ready before any
// dynamic initialisation runs and other static objects can read them.
const CCVector2 CCVector2::Zero{0, 0}, CCVector2::One{1, 1}, CCVector2::UnitX{1, 0}, CCVector2::UnitY{0, 1};
const CCVector3 CCVector3::Zero{0, 0, 0}, CCVector3::One{1, 1, 1}, CCVector3::UnitX{1, 0, 0},
    CCVector3::UnitY{0, 1, 0}, CCVector3::UnitZ{0, 0, 1}, CCVector3::Up{0, 1, 0}, CCVector3::Down{0, -1, 0},
    CCVector3::Right{1, 0, 0}, CCVector3::Left{-1, 0, 0}, CCVector3::Forward{0, 0, -1},
    CCVector3::Backward{0, 0, 1};
const CCVector4 CCVector4::Zero{0, 0, 0, 0}, CCVector4::One{1, 1, 1, 1}, CCVector4::UnitX{1, 0, 0, 0},
    CCVector4::UnitY{0, 1, 0, 0}, CCVector4::UnitZ{0, 0, 1, 0}, CCVector4::UnitW{0, 0, 0, 1};
const Point Point::Zero{0, 0};
const Rectangle Rectangle::Empty{0, 0, 0, 0};

namespace {

// The rotation of a vector by a quaternion.
CCVector3 Rotate(const CCVector3& v, const CCQuaternion& q) {
    // The doubled products expand the rotation matrix of a unit quaternion; with any other length
    // the result is not a pure rotation. Example: a quarter turn about z has Z = W = 0.7071, so wz
    // and zz are about 1 and (1, 0, 0) becomes (0, 1, 0).
    float x2 = q.X + q.X, y2 = q.Y + q.Y, z2 = q.Z + q.Z;
    float wx = q.W * x2, wy = q.W * y2, wz = q.W * z2, xx = q.X * x2, xy = q.X * y2, xz = q.X * z2;
    float yy = q.Y * y2, yz = q.Y * z2, zz = q.Z * z2;
    return {v.X * (1 - yy - zz) + v.Y * (xy - wz) + v.Z * (xz + wy),
            v.X * (xy + wz) + v.Y * (1 - xx - zz) + v.Z * (yz - wx),
            v.X * (xz - wy) + v.Y * (yz + wx) + v.Z * (1 - xx - yy)};
}

// The array forms check everything before writing anything.
template <class V, class F>
void TransformRange(const std::vector<V>* source, int sourceIndex, std::vector<V>* destination,
                    int destinationIndex, int length, F transform) {
    if (!source) throw std::invalid_argument("sourceArray");
    if (!destination) throw std::invalid_argument("destinationArray");
    // The sum is taken in 64 bits so that a large index plus a large length cannot wrap round and
    // pass. With 5 elements and index 3, length 2 fits and length 3 throws. A negative length is
    // caught here, before the destination check.
    if (sourceIndex < 0 || length < 0 || int64_t(source->size()) < int64_t(sourceIndex) + length) {
        throw std::invalid_argument("Source array length is lesser than sourceIndex + length");
    }
    if (destinationIndex < 0 || int64_t(destination->size()) < int64_t(destinationIndex) + length) {
        throw std::invalid_argument("Destination array length is lesser than destinationIndex + length");
    }
    // Results are collected apart and copied at the end, so source and destination may be the same
    // vector with overlapping ranges: no input is overwritten before it is read.
    std::vector<V> results;
    results.reserve(size_t(length));
    for (int i = 0; i < length; ++i) results.push_back(transform((*source)[sourceIndex + i]));
    std::copy(results.begin(), results.end(), destination->begin() + destinationIndex);
}

// Transforms the whole source to the start of the destination. A longer destination keeps its
// remaining elements. The pointers are checked here as well because both sizes are read before
// TransformRange is called.
template <class V, class F>
void TransformAll(const std::vector<V>* source, std::vector<V>* destination, F transform) {
    if (!source) throw std::invalid_argument("sourceArray");
    if (!destination) throw std::invalid_argument("destinationArray");
    if (destination->size() < source->size()) {
        throw std::invalid_argument("Destination array length is lesser than source array length");
    }
    TransformRange(source, 0, destination, 0, int(source->size()), transform);
}

}  // namespace

// ---- CCVector2 ----

CCVector2 CCVector2::Reflect(const CCVector2& v, const CCVector2& n) { return v - 2 * Dot(v, n) * n; }

// Treats the point as having z 0 and w 1: the third row plays no part and M41 and M42 are added as
// the translation. There is no division by a resulting w.
CCVector2 CCVector2::Transform(const CCVector2& p, const Matrix& m) {
    return {p.X * m.M11 + p.Y * m.M21 + m.M41, p.X * m.M12 + p.Y * m.M22 + m.M42};
}

// Rotates in three dimensions and drops z, so a rotation out of the xy plane shortens the result.
CCVector2 CCVector2::Transform(const CCVector2& v, const CCQuaternion& q) {
    CCVector3 r = Rotate({v.X, v.Y, 0}, q);
    return {r.X, r.Y};
}

// Leaves out M41 and M42, since a direction must not move with a translation. The result is not
// normalised again, so a scaling matrix changes its length.
CCVector2 CCVector2::TransformNormal(const CCVector2& n, const Matrix& m) {
    return {n.X * m.M11 + n.Y * m.M21, n.X * m.M12 + n.Y * m.M22};
}

void CCVector2::Transform(const std::vector<CCVector2>* source, const Matrix& m,
                          std::vector<CCVector2>* destination) {
    TransformAll(source, destination, [&m](const CCVector2& v) { return Transform(v, m); });
}

void CCVector2::Transform(const std::vector<CCVector2>* source, int sourceIndex, const Matrix& m,
                          std::vector<CCVector2>* destination, int destinationIndex, int length) {
    TransformRange(source, sourceIndex, destination, destinationIndex, length,
                   [&m](const CCVector2& v) { return Transform(v, m); });
}

void CCVector2::TransformNormal(const std::vector<CCVector2>* source, const Matrix& m,
                                std::vector<CCVector2>* destination) {
    TransformAll(source, destination, [&m](const CCVector2& v) { return TransformNormal(v, m); });
}

// The casts cut towards zero: 2.9 gives 2 and -2.9 gives -2. Both components must fit in an
// int32_t.
Point CCVector2::ToPoint() const { return {int32_t(X), int32_t(Y)}; }

int32_t CCVector2::GetHashCode() const { return HashSum({X, Y}); }

// Doubled braces are fmt's escape for literal ones, so (1.5, 2.5) prints as {X:1.5 Y:2.5}.
std::string CCVector2::ToString() const { return fmt::format("{{X:{} Y:{}}}", X, Y); }

// ---- CCVector3 ----

CCVector3 CCVector3::Reflect(const CCVector3& v, const CCVector3& n) { return v - 2 * Dot(v, n) * n; }

CCVector3 CCVector3::Transform(const CCVector3& p, const Matrix& m) {
    return {p.X * m.M11 + p.Y * m.M21 + p.Z * m.M31 + m.M41, p.X * m.M12 + p.Y * m.M22 + p.Z * m.M32 + m.M42,
            p.X * m.M13 + p.Y * m.M23 + p.Z * m.M33 + m.M43};
}

CCVector3 CCVector3::Transform(const CCVector3& v, const CCQuaternion& q) { return Rotate(v, q); }

CCVector3 CCVector3::TransformNormal(const CCVector3& n, const Matrix& m) {
    return {n.X * m.M11 + n.Y * m.M21 + n.Z * m.M31, n.X * m.M12 + n.Y * m.M22 + n.Z * m.M32,
            n.X * m.M13 + n.Y * m.M23 + n.Z * m.M33};
}

void CCVector3::Transform(const std::vector<CCVector3>* source, const Matrix& m,
                          std::vector<CCVector3>* destination) {
    TransformAll(source, destination, [&m](const CCVector3& v) { return Transform(v, m); });
}

void CCVector3::Transform(const std::vector<CCVector3>* source, int sourceIndex, const Matrix& m,
                          std::vector<CCVector3>* destination, int destinationIndex, int length) {
    TransformRange(source, sourceIndex, destination, destinationIndex, length,
                   [&m](const CCVector3& v) { return Transform(v, m); });
}

void CCVector3::TransformNormal(const std::vector<CCVector3>* source, const Matrix& m,
                                std::vector<CCVector3>* destination) {
    TransformAll(source, destination, [&m](const CCVector3& v) { return TransformNormal(v, m); });
}

std::string CCVector3::ToString() const { return fmt::format("{{X:{} Y:{} Z:{}}}", X, Y, Z); }

// ---- CCVector4 ----

CCVector4 CCVector4::Transform(const CCVector2& p, const Matrix& m) {
    return Transform(CCVector4(p.X, p.Y, 0, 1), m);
}

// The w of 1 is what brings the fourth matrix row, the translation, into the result.
CCVector4 CCVector4::Transform(const CCVector3& p, const Matrix& m) { return Transform(CCVector4(p, 1), m); }

// W is computed like the other components and nothing is divided by it; a caller that wants a
// perspective divide does it afterwards.
CCVector4 CCVector4::Transform(const CCVector4& v, const Matrix& m) {
    return {v.X * m.M11 + v.Y * m.M21 + v.Z * m.M31 + v.W * m.M41,
            v.X * m.M12 + v.Y * m.M22 + v.Z * m.M32 + v.W * m.M42,
            v.X * m.M13 + v.Y * m.M23 + v.Z * m.M33 + v.W * m.M43,
            v.X * m.M14 + v.Y * m.M24 + v.Z * m.M34 + v.W * m.M44};
}

// Only X, Y and Z are rotated; W passes through unchanged.
CCVector4 CCVector4::Transform(const CCVector4& v, const CCQuaternion& q) {
    return {Rotate({v.X, v.Y, v.Z}, q), v.W};
}

void CCVector4::Transform(const std::vector<CCVector4>* source, const Matrix& m,
                          std::vector<CCVector4>* destination) {
    TransformAll(source, destination, [&m](const CCVector4& v) { return Transform(v, m); });
}

void CCVector4::Transform(const std::vector<CCVector4>* source, int sourceIndex, const Matrix& m,
                          std::vector<CCVector4>* destination, int destinationIndex, int length) {
    TransformRange(source, sourceIndex, destination, destinationIndex, length,
                   [&m](const CCVector4& v) { return Transform(v, m); });
}

std::string CCVector4::ToString() const { return fmt::format("{{X:{} Y:{} Z:{} W:{}}}", X, Y, Z, W); }

// ---- Point and Rectangle ----

std::string Point::ToString() const { return fmt::format("{{X:{} Y:{}}}", X, Y); }

Rectangle Rectangle::Intersect(const Rectangle& a, const Rectangle& b) {
    // Needed first: for rectangles apart from each other the subtraction below would give negative
    // sizes. {0, 0, 10, 10} and {5, 5, 10, 10} overlap in {5, 5, 5, 5}.
    if (!a.Intersects(b)) return Empty;
    int32_t left = std::max(a.Left(), b.Left()), right = std::min(a.Right(), b.Right());
    int32_t top = std::max(a.Top(), b.Top()), bottom = std::min(a.Bottom(), b.Bottom());
    return {left, top, right - left, bottom - top};
}

// The smallest rectangle around both. Empty is not skipped but counts as a point at the origin:
// joined with {10, 10, 5, 5} it gives {0, 0, 15, 15}.
Rectangle Rectangle::Union(const Rectangle& a, const Rectangle& b) {
    int32_t left = std::min(a.Left(), b.Left()), right = std::max(a.Right(), b.Right());
    int32_t top = std::min(a.Top(), b.Top()), bottom = std::max(a.Bottom(), b.Bottom());
    return {left, top, right - left, bottom - top};
}

// Moves each edge outward, which is why the sizes grow by twice the amount: {10, 10, 20, 20}
// inflated by 2 and 3 becomes {8, 7, 24, 26}. Negative amounts shrink, with no lower limit on the
// size.
void Rectangle::Inflate(int32_t horizontal, int32_t vertical) {
    X -= horizontal;
    Y -= vertical;
    Width += 2 * horizontal;
    Height += 2 * vertical;
}

std::string Rectangle::ToString() const {
    return fmt::format("{{X:{} Y:{} Width:{} Height:{}}}", X, Y, Width, Height);
}

}  // namespace actions
