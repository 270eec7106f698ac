/*
 * Builds planes from points, rescales and transforms them, and measures how far a point lies from
 * one. The three-point constructor yields a unit normal, but the transforms do not rescale their
 * result, so PerpendicularDistance divides by the normal's length itself.
 */
#include "actions/cc_plane.h"

#include "actions/cc_matrix.h"
#include "actions/cc_quaternion.h"
#include "actions/float_hash.h"

#include <fmt/format.h>

#include <cmath>

namespace actions {

Plane::Plane(const CCVector3& a, const CCVector3& b, const CCVector3& c)
    : Normal(CCVector3::Normalize(CCVector3::Cross(b - a, c - a))) {
    // Set in the body because D is declared before Normal and would be initialised before it. This
    // value makes N . a + D = 0, so a lies on the plane.
    D = -CCVector3::Dot(Normal, a);
}

void Plane::Normalize() {
    float k = 1 / Normal.Length();
    Normal = Normal * k;
    D *= k;
}

Plane Plane::Transform(const Plane& plane, const Matrix& matrix) {
    // Plane coefficients need the inverse transpose: scaling by 2 takes (1, 0, 0) with D -1, the
    // plane x = 1, to (0.5, 0, 0) with D -1, which is x = 2. The matrix must be invertible.
    Matrix m = Matrix::Transpose(Matrix::Invert(matrix));
    CCVector4 v = CCVector4::Transform(CCVector4(plane.Normal, plane.D), m);
    return Plane(v);
}

Plane Plane::Transform(const Plane& plane, const CCQuaternion& rotation) {
    // A rotation about the origin keeps the plane's distance from it, so D carries over.
    return {CCVector3::Transform(plane.Normal, rotation), plane.D};
}

int32_t Plane::GetHashCode() const { return Normal.GetHashCode() ^ FloatHash(D); }

std::string Plane::ToString() const { return fmt::format("{{Normal:{} D:{}}}", Normal.ToString(), D); }

// The distance includes D: a plane away from the origin is away from it.
float PlaneHelper::PerpendicularDistance(const CCVector3& point, const Plane& plane) {
    double n = std::sqrt(double(plane.Normal.X) * plane.Normal.X + double(plane.Normal.Y) * plane.Normal.Y +
                         double(plane.Normal.Z) * plane.Normal.Z);
    double dot = double(plane.Normal.X) * point.X + double(plane.Normal.Y) * point.Y +
                 double(plane.Normal.Z) * point.Z + plane.D;
    return float(std::abs(dot) / n);
}

}  // namespace actions
