/*
 * Evaluates Bezier and cardinal spline polynomials at a given t, and keeps the last sine and the
 * last cosine in one static cache that Sin and Cos share. The curve functions hold no state.
 */
#include "actions/cc_spline_math.h"

#include <algorithm>
#include <cmath>

namespace actions {

float CCSplineMath::CubicBezier(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

float CCSplineMath::QuadBezier(float a, float b, float c, float t) {
    float u = 1 - t;
    return u * u * a + 2 * u * t * b + t * t * c;
}

CCPoint CCSplineMath::CCCardinalSplineAt(CCPoint p0, CCPoint p1, CCPoint p2, CCPoint p3, float tension,
                                         float t) {
    // Tension 0 gives s = 0.5, a Catmull-Rom spline; tension 1 gives s = 0, and p0 and p3 drop
    // out. The weights add up to 1: at tension 0 and t 0.5 they are -0.0625, 0.5625, 0.5625 and
    // -0.0625.
    tension = std::clamp(tension, 0.0f, 1.0f);
    float t2 = t * t, t3 = t2 * t, s = (1 - tension) / 2;
    float b1 = s * (-t3 + 2 * t2 - t);
    float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    float b4 = s * (t3 - t2);
    return {p0.X * b1 + p1.X * b2 + p2.X * b3 + p3.X * b4, p0.Y * b1 + p1.Y * b2 + p2.Y * b3 + p3.Y * b4};
}

namespace {

struct TrigCache {
    // The starting values are true pairs, so a first call with angle 0 is already answered.
    float sinAngle = 0, sinValue = 0;
    float cosAngle = 0, cosValue = 1;
};

TrigCache& Cache() {
    static TrigCache cache;
    return cache;
}

}  // namespace

float CCMathHelper::Sin(float radian) {
    auto& c = Cache();
    if (radian != c.sinAngle) {
        c.sinAngle = radian;
        c.sinValue = std::sin(radian);
    }
    return c.sinValue;
}

float CCMathHelper::Cos(float radian) {
    auto& c = Cache();
    if (radian != c.cosAngle) {
        c.cosAngle = radian;
        c.cosValue = std::cos(radian);
    }
    return c.cosValue;
}

}  // namespace actions
