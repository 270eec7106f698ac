/*
 * Steps a four-word generator state and shapes its 64-bit output into ranges, chances and points,
 * so reproducing a sequence takes the same calls in the same order.
 */
#include "engine/scene/random.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
    // Mixing keeps even seed 0 from giving an all-zero state, from which Next would return 0
    // forever.
    for (auto& word : s_) word = SplitMix(seed);
}

uint64_t Random::Next() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because a span such as -2000000000 to 2000000000 overflows int.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
    return int(int64_t(min) + int64_t(Next() % span));
}

float Random::Value() { return float(Next() >> 40) / float((1ull << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

bool Random::Chance(float probability) { return Value() < probability; }

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the cube's corners are redrawn, which keeps the density even.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
