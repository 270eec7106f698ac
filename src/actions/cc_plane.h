#pragma once
// A plane: the points p with Normal . p + D = 0.

#include "actions/cc_vector.h"

#include <string>

namespace actions {

class Matrix;
struct CCQuaternion;

struct Plane {
    float D = 0;
    CCVector3 Normal;

    constexpr Plane() = default;
    constexpr Plane(const CCVector3& normal, float d) : D(d), Normal(normal) {}
    explicit constexpr Plane(const CCVector4& v) : D(v.W), Normal(v.X, v.Y, v.Z) {}
    constexpr Plane(float a, float b, float c, float d) : D(d), Normal(a, b, c) {}
    Plane(const CCVector3& a, const CCVector3& b, const CCVector3& c);

    float Dot(const CCVector4& v) const { return CCVector3::Dot(Normal, {v.X, v.Y, v.Z}) + D * v.W; }
    float DotCoordinate(const CCVector3& point) const { return CCVector3::Dot(Normal, point) + D; }
    float DotNormal(const CCVector3& v) const { return CCVector3::Dot(Normal, v); }
    void Normalize();
    static Plane Normalize(Plane p) {
        p.Normalize();
        return p;
    }
    // By the transposed inverse of the matrix.
    static Plane Transform(const Plane& plane, const Matrix& matrix);
    static Plane Transform(const Plane& plane, const CCQuaternion& rotation);

    friend bool operator==(const Plane&, const Plane&) = default;
    int32_t GetHashCode() const;
    std::string ToString() const;
};

struct PlaneHelper {
    // Positive in front of the plane.
    static float ClassifyPoint(const CCVector3& point, const Plane& plane) {
        return plane.DotCoordinate(point);
    }
    // The distance of the point from the plane, |N . p + D| / |N|.
    static float PerpendicularDistance(const CCVector3& point, const Plane& plane);
};

}  // namespace actions
