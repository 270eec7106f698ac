#pragma once
// The engine's seeded generator (xoshiro256**). The same seed gives the same
// numbers on every machine, which the standard distributions do not promise.

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t Next();
    // A whole number in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A number in [min, max].
    float Range(float min, float max);
    float Value();  // [0, 1]
    bool Chance(float probability);
    glm::vec3 InsideUnitSphere();

private:
    uint64_t s_[4];
};

}  // namespace engine
