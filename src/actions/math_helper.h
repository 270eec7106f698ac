/*
 * Offers stateless static helpers for interpolation, limits and angles, usable in any order; the
 * short ones are defined in the class and the curves and angle wrapping out of line.
 */
#pragma once
// Scalar math of the action library.

namespace actions {

struct MathHelper {
    static constexpr float E = 2.7182817f;
    static constexpr float Log10E = 0.4342945f;
    static constexpr float Log2E = 1.442695f;
    static constexpr float Pi = 3.1415927f;
    static constexpr float PiOver2 = 1.5707964f;
    static constexpr float PiOver4 = 0.7853982f;
    static constexpr float TwoPi = 6.2831855f;

    // The amount is not limited, so 1.5 runs half the distance past value2.
    static float Lerp(float value1, float value2, float amount) {
        return value1 + (value2 - value1) * amount;
    }
    static float LerpPrecise(float value1, float value2, float amount) {
        // Weighting both ends makes amount 1 land on value2 exactly. From 1e8 to 1, Lerp's float
        // difference rounds to -1e8 and it ends on 0.
        return (1 - amount) * value1 + value2 * amount;
    }
    static float Barycentric(float value1, float value2, float value3, float amount1, float amount2) {
        // Amounts (0, 0) give value1, (1, 0) value2 and (0, 1) value3.
        return value1 + (value2 - value1) * amount1 + (value3 - value1) * amount2;
    }
    static float CatmullRom(float value1, float value2, float value3, float value4, float amount);
    static float Hermite(float value1, float tangent1, float value2, float tangent2, float amount);
    static float SmoothStep(float value1, float value2, float amount);
    // Limited to max first, then to min: min wins when min > max.
    static float Clamp(float value, float min, float max) {
        // A NaN fails both comparisons and comes through unchanged.
        value = value > max ? max : value;
        return value < min ? min : value;
    }
    static int Clamp(int value, int min, int max) {
        value = value > max ? max : value;
        return value < min ? min : value;
    }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Distance(float value1, float value2) {
        float d = value1 - value2;
        return d < 0 ? -d : d;
    }
    static float ToDegrees(float radians) { return float(double(radians) * 57.29577951308232); }
    static float ToRadians(float degrees) { return float(double(degrees) * 0.017453292519943295); }
    // Into (-pi, pi].
    static float WrapAngle(float angle);
    // value & (value - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 is 4. Testing value > 0
    // first rules out 0 and keeps value - 1 from overflowing at the smallest int.
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
};

}  // namespace actions
