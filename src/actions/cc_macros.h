#pragma once
// Constants and small conversions shared by the action library.

#include "actions/cc_point.h"

#include <utility>

namespace actions {

struct CCMacros {
    // The library's FLT_EPSILON: the smallest positive normal float, the floor under
    // every duration. Named apart from the standard macro, which would replace it.
    static constexpr float kFltEpsilon = 1.1754944e-38f;
    static constexpr const char* CCHiResDisplayFilenameSuffix = "-hd";
    static constexpr float CCDirectorStatsUpdateIntervalInSeconds = 0.5f;
    static constexpr int CCSpriteIndexNotInitialized = 320000000;

    // Draws from the process-wide generator (see CCRandom), in [0, 1) and [-1, 1).
    static float CCRandomBetween0And1();
    static float CCRandomBetweenNegative1And1();
    static float CCDegreesToRadians(float angle) { return angle * 0.017453292f; }
    static float CCRadiansToDegrees(float angle) { return angle * 57.29578f; }
    static CCPoint CCPointMake(float x, float y) { return {x, y}; }
    static CCSize CCSizeMake(float w, float h) { return {w, h}; }
    static CCRect CCRectMake(float x, float y, float w, float h) { return {x, y, w, h}; }
    template <class T>
    static void CCSwap(T& x, T& y) {
        std::swap(x, y);
    }
};

}  // namespace actions
