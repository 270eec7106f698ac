#pragma once
// Curve polynomials, and a few cached or integer helpers.

#include "actions/cc_point.h"

namespace actions {

struct CCSplineMath {
    static float CubicBezier(float a, float b, float c, float d, float t);
    static float QuadBezier(float a, float b, float c, float t);
    // The point between p1 (t = 0) and p2 (t = 1); the tension is limited to [0, 1].
    static CCPoint CCCardinalSplineAt(CCPoint p0, CCPoint p1, CCPoint p2, CCPoint p3, float tension, float t);
};

struct CCMathHelper {
    // Asking again for the last angle returns the stored value.
    static float Sin(float radian);
    static float Cos(float radian);
    static float ToDegrees(float radians) { return float(double(radians) * 57.29577951308232); }
    static float ToRadians(float degrees) { return float(double(degrees) * 0.017453292519943295); }
    static int Lerp(int value1, int value2, float amount) {
        return int(float(value1) + float(value2 - value1) * amount);
    }
};

}  // namespace actions
