/*
 * Computes plane geometry and easing values as pure functions without shared state. The
 * closest-point methods share one route: Projection gives the point's place along a line as a
 * share of the way from a to b, and PointAt limits that share to the range the shape allows.
 */
#include "framework/core/math_util.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace framework {
namespace {

// The share of the way from a to b at which the point projects onto the line,
// or nothing when a and b coincide.
std::optional<float> Projection(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    glm::vec2 along = b - a;
    float lengthSquared = glm::dot(along, along);
    if (lengthSquared == 0) return std::nullopt;
    // For a = (0, 0), b = (4, 0) and the point (6, 3) this is 24 / 16 = 1.5, past b. The line and
    // the ray then give (6, 0), while the segment stops at (4, 0).
    return glm::dot(point - a, along) / lengthSquared;
}

glm::vec2 PointAt(glm::vec2 a, glm::vec2 b, std::optional<float> share, float low, float high) {
    // No share means that a and b coincide, so a is the only candidate.
    if (!share) return a;
    return a + std::clamp(*share, low, high) * (b - a);
}

}  // namespace

float MathUtil::Angle(float x, float y) { return std::atan2(y, x) * RadToDeg; }

float MathUtil::SquaredDistance(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1;
    float dy = y2 - y1;
    return dx * dx + dy * dy;
}

float MathUtil::Distance(float x1, float y1, float x2, float y2) {
    return std::sqrt(SquaredDistance(x1, y1, x2, y2));
}

float MathUtil::PointToLineSignedDistance(glm::vec2 point, glm::vec2 lineA, glm::vec2 lineB) {
    // This is the distance times the length from a to b: for a = (0, 0), b = (4, 0) and the point
    // (1, 3) it gives 12, which is 3 times 4. Swapping a and b flips the sign.
    return (point.y - lineA.y) * (lineB.x - lineA.x) - (point.x - lineA.x) * (lineB.y - lineA.y);
}

glm::vec2 MathUtil::ClosestPointFromLine(glm::vec2 point, glm::vec2 lineA, glm::vec2 lineB) {
    float unbounded = std::numeric_limits<float>::infinity();
    return PointAt(lineA, lineB, Projection(point, lineA, lineB), -unbounded, unbounded);
}

glm::vec2 MathUtil::ClosestPointFromLineSegment(glm::vec2 point, glm::vec2 lineA, glm::vec2 lineB) {
    return PointAt(lineA, lineB, Projection(point, lineA, lineB), 0, 1);
}

glm::vec2 MathUtil::ClosestPointFromRay(glm::vec2 point, glm::vec2 rayStart, glm::vec2 rayThrough) {
    return PointAt(rayStart, rayThrough, Projection(point, rayStart, rayThrough), 0,
                   std::numeric_limits<float>::infinity());
}

glm::vec2 MathUtil::RotatePoint(glm::vec2 point, glm::vec2 pivot, float radians) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    glm::vec2 d = point - pivot;
    // A positive angle turns the x axis towards the y axis: (2, 1) about (1, 1) by a quarter turn
    // gives (1, 2).
    return pivot + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
}

std::optional<glm::vec2> MathUtil::LineLineIntersection(glm::vec2 line1A, glm::vec2 line1B, glm::vec2 line2A,
                                                        glm::vec2 line2B) {
    glm::vec2 d1 = line1B - line1A;
    glm::vec2 d2 = line2B - line2A;
    float determinant = d1.x * d2.y - d1.y * d2.x;
    if (determinant == 0) return std::nullopt;
    glm::vec2 between = line2A - line1A;
    float share = (between.x * d2.y - between.y * d2.x) / determinant;
    return line1A + share * d1;
}

std::optional<glm::vec3> MathUtil::LinePlaneIntersection(glm::vec3 linePoint, glm::vec3 lineVec,
                                                         glm::vec3 planeNormal, glm::vec3 planePoint) {
    float towardsPlane = glm::dot(lineVec, planeNormal);
    // The bound rounds to the smallest positive float, so among finite values only a zero product
    // counts as parallel.
    if (std::abs(towardsPlane) < 1e-45f) return std::nullopt;
    // The distance is measured in lengths of lineVec, so it scales lineVec
    // itself; scaling its unit vector would miss the plane for any other length.
    float share = glm::dot(planePoint - linePoint, planeNormal) / towardsPlane;
    return linePoint + share * lineVec;
}

// 3.14 rather than pi: the curve the game's motions were tuned with.
float MathUtil::EaseInSine(float t) { return 1 - std::cos(t * 3.14f * 0.5f); }

float MathUtil::EaseOutSine(float t) { return std::sin(t * HalfPi); }

float MathUtil::EaseOutCubic(float t) {
    float u = t - 1;
    return u * u * u + 1;
}

float MathUtil::EaseInOutCubic(float t) {
    float u = 2 * t;
    // The halves mirror each other and meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives
    // 0.9375.
    if (u < 1) return u * u * u / 2;
    float v = 2 - u;
    return 1 - v * v * v / 2;
}

float MathUtil::EaseInExpo(float t) { return std::exp2(10 * (t - 1)); }

float MathUtil::EaseOutExpo(float t) { return 1 - std::exp2(-10 * t); }

float MathUtil::EaseOutElastic(float t, float friction) {
    if (t <= 0) return 0;
    if (t >= 1 || friction <= 0) return 1;
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    // The shift of a quarter period makes the sine -1 at t = 0, so the curve starts from 0. With
    // friction 0.3 it first reaches 1 at t = 0.075. The decay never quite reaches zero, which is
    // why t >= 1 returns 1 outright.
    return std::exp2(-10 * t) * std::sin((t - friction / 4) * kTwoPi / friction) + 1;
}

float MathUtil::EaseOutBack(float t) {
    float u = t - 1;
    // The two constants differ by exactly 1, which makes the result 0 at t = 0. Past about t =
    // 0.37 the bracket is positive and the curve runs above 1, for example 1.088 at t = 0.5,
    // before returning to 1.
    return u * u * (2.70158f * u + 1.70158f) + 1;
}

}  // namespace framework
