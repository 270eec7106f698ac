/*
 * Evaluates interpolation curves and wraps angles; the polynomials are worked out in double and
 * narrowed to float once.
 */
#include "actions/math_helper.h"

#include <cmath>

namespace actions {

float MathHelper::CatmullRom(float value1, float value2, float value3, float value4, float amount) {
    // Amount 0 gives value2 and 1 gives value3; the outer two values only shape the bend.
    double a = amount, a2 = a * a, a3 = a2 * a;
    return float(0.5 * (2.0 * value2 + (value3 - value1) * a +
                        (2.0 * value1 - 5.0 * value2 + 4.0 * value3 - value4) * a2 +
                        (3.0 * value2 - value1 - 3.0 * value3 + value4) * a3));
}

float MathHelper::Hermite(float value1, float tangent1, float value2, float tangent2, float amount) {
    // Returns the ends exactly, free of rounding.
    if (amount == 0) return value1;
    if (amount == 1) return value2;
    double v1 = value1, v2 = value2, t1 = tangent1, t2 = tangent2, a = amount, a2 = a * a, a3 = a2 * a;
    return float((2 * v1 - 2 * v2 + t2 + t1) * a3 + (3 * v2 - 3 * v1 - 2 * t1 - t2) * a2 + t1 * a + v1);
}

float MathHelper::SmoothStep(float value1, float value2, float amount) {
    return Hermite(value1, 0, value2, 0, Clamp(amount, 0.0f, 1.0f));
}

float MathHelper::WrapAngle(float angle) {
    // The remainder is taken to the nearest turn, so 3/2 pi becomes -1/2 pi. The branch below
    // moves -Pi itself to Pi.
    float r = float(std::remainder(double(angle), double(TwoPi)));
    if (r <= -Pi) {
        r += TwoPi;
    } else if (r > Pi) {
        r -= TwoPi;
    }
    return r;
}

}  // namespace actions
