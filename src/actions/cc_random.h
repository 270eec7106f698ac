#pragma once
// Random sources of the action library. CCRandom (and the draws of
// CCMacros) share one generator for the process; it takes its seed from the
// engine's seeded generator, so that a game replays the same way. CCFastRandom
// is a self-contained xorshift generator with a fixed sequence per seed.

#include "engine/scene/random.h"

#include <cstdint>
#include <vector>

namespace actions {

struct CCRandom {
    static void Randomize(int seed);
    static int Next();                          // [0, 2147483647)
    static int Next(int max);                   // [0, max)
    static int Next(int min, int max);          // [min, max)
    static int GetRandomInt(int min, int max);  // [min, max]
    static double NextDouble();                 // [0, 1)
    static float GetRandomFloat(float min, float max);
    static float Float_0_1();
    static float Float_Minus1_1();

private:
    static engine::Random& Generator();
};

class CCFastRandom {
public:
    static constexpr uint32_t Y = 842502087u, Z = 3579807591u, W = 273326509u;
    static constexpr double REAL_UNIT_INT = 1.0 / 2147483648.0;
    static constexpr double REAL_UNIT_UINT = 1.0 / 4294967296.0;

    CCFastRandom();  // seeded from the engine's generator
    explicit CCFastRandom(int seed) { Reinitialise(seed); }
    void Reinitialise(int seed);

    uint32_t NextUInt();
    int NextInt();  // the low 31 bits: may be 2147483647
    int Next();     // [0, 2147483647)
    // Throws std::out_of_range for a negative bound, or a lower bound above the upper.
    int Next(int upperBound);
    int Next(int lowerBound, int upperBound);
    double NextDouble();
    void NextBytes(std::vector<uint8_t>& buffer);
    bool NextBool();

private:
    void Step();
    uint32_t x_ = 0, y_ = Y, z_ = Z, w_ = W;
    uint32_t bitBuffer = 0, bitMask = 1;
};

}  // namespace actions
