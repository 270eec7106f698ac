#pragma once
// Plane geometry for touch and path work, and the easing curves that UI
// motion uses. Everything is in floats; angles of points are in degrees,
// rotations in radians.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace framework {

class MathUtil {
public:
    static constexpr float DegToRad = 0.017453292f;
    static constexpr float RadToDeg = 57.29578f;
    static constexpr float HalfPi = 1.5707964f;

    // The direction of (x, y) in degrees, in (-180, 180].
    static float Angle(float x, float y);
    static float SquaredDistance(float x1, float y1, float x2, float y2);
    static float Distance(float x1, float y1, float x2, float y2);

    // Positive on one side of the line through a and b, negative on the other;
    // not divided by the line's length.
    static float PointToLineSignedDistance(glm::vec2 point, glm::vec2 lineA, glm::vec2 lineB);
    // The nearest point of the line, the segment or the ray from a through b;
    // a line whose two points coincide gives a.
    static glm::vec2 ClosestPointFromLine(glm::vec2 point, glm::vec2 lineA, glm::vec2 lineB);
    static glm::vec2 ClosestPointFromLineSegment(glm::vec2 point, glm::vec2 lineA, glm::vec2 lineB);
    static glm::vec2 ClosestPointFromRay(glm::vec2 point, glm::vec2 rayStart, glm::vec2 rayThrough);
    static glm::vec2 RotatePoint(glm::vec2 point, glm::vec2 pivot, float radians);

    // Where the two infinite lines cross; nothing for parallel lines.
    static std::optional<glm::vec2> LineLineIntersection(glm::vec2 line1A, glm::vec2 line1B, glm::vec2 line2A,
                                                         glm::vec2 line2B);
    // Where the line meets the plane; nothing when it runs along the plane.
    static std::optional<glm::vec3> LinePlaneIntersection(glm::vec3 linePoint, glm::vec3 lineVec,
                                                          glm::vec3 planeNormal, glm::vec3 planePoint);

    // Easing curves: 0 at t = 0 and 1 at t = 1.
    static float EaseLinear(float t) { return t; }
    static float EaseInSine(float t);
    static float EaseOutSine(float t);
    static float EaseInCubic(float t) { return t * t * t; }
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInExpo(float t);
    static float EaseOutExpo(float t);
    // Overshoots and settles; `friction` is the period of the wobble (0.3 is
    // lively). A friction of 0 or less has no wobble and gives 1.
    static float EaseOutElastic(float t, float friction);
    static float EaseOutBack(float t);
};

}  // namespace framework
