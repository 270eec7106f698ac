/*
 * Supplies random numbers from two sources. CCRandom and the CCMacros draws share one engine
 * generator, created at first use, so a draw through either shifts what the other gets next.
 * CCFastRandom keeps its own four-word state, which Step advances and its draw methods then scale
 * or mask from w_.
 */
#include "actions/cc_random.h"

#include "actions/cc_macros.h"
#include "engine/scene/world.h"

#include <chrono>
#include <stdexcept>

namespace actions {
namespace {

// Takes one value from the world's generator, which advances it. Without a current world the clock
// supplies the seed, and runs then differ.
uint64_t EngineSeed() {
    if (engine::World::HasCurrent()) return engine::World::Current().random().Next();
    return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

engine::Random& CCRandom::Generator() {
    // Seeded once, at the first call, so a world that should determine the seed must be current by
    // then.
    static engine::Random generator(EngineSeed());
    return generator;
}

// Going through uint32_t prevents sign extension: -1 seeds with 4294967295.
void CCRandom::Randomize(int seed) { Generator().Seed(uint64_t(uint32_t(seed))); }

int CCRandom::Next() { return Generator().Range(0, 2147483647); }
int CCRandom::Next(int max) { return Generator().Range(0, max); }
int CCRandom::Next(int min, int max) { return Generator().Range(min, max); }

int CCRandom::GetRandomInt(int min, int max) {
    if (max <= min) return min;
    // The width is taken in 64 bits because max - min may not fit in an int. Adding 1 includes
    // max: for 1 to 6 the remainder by 6 is 0 to 5, giving 1 to 6.
    return int(int64_t(min) + int64_t(Generator().Next() % (uint64_t(int64_t(max) - min) + 1)));
}

// Dropping 11 of 64 bits leaves 53, the precision of a double, so the conversion is exact and the
// result stays below 1.
double CCRandom::NextDouble() { return double(Generator().Next() >> 11) * (1.0 / 9007199254740992.0); }

float CCRandom::GetRandomFloat(float min, float max) { return min + (max - min) * float(NextDouble()); }

float CCRandom::Float_0_1() { return float(Next()) * 4.656613e-10f; }

float CCRandom::Float_Minus1_1() { return float(2 * NextDouble() - 1); }

float CCMacros::CCRandomBetween0And1() {
    float value = float(CCRandom::Next()) * 4.656613e-10f;
    return value < 1.0f ? value : 0.99999994f;  // the float product may round up to 1
}

float CCMacros::CCRandomBetweenNegative1And1() { return CCRandomBetween0And1() * 2 - 1; }

// ---- CCFastRandom ----

CCFastRandom::CCFastRandom() { Reinitialise(int(uint32_t(EngineSeed()))); }

// The other three words are nonzero constants, so even seed 0 avoids the all-zero state, from
// which xorshift could not leave.
void CCFastRandom::Reinitialise(int seed) {
    x_ = uint32_t(seed);
    y_ = Y;
    z_ = Z;
    w_ = W;
}

void CCFastRandom::Step() {
    // Mixes the oldest word into the newest while the others move down one place.
    uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = (w_ ^ (w_ >> 19)) ^ (t ^ (t >> 8));
}

uint32_t CCFastRandom::NextUInt() {
    Step();
    return w_;
}

int CCFastRandom::NextInt() {
    Step();
    return int(w_ & 0x7fffffffu);
}

int CCFastRandom::Next() {
    while (true) {
        Step();
        uint32_t r = w_ & 0x7fffffffu;
        // Rejects the top value and draws again, which keeps the upper bound exclusive and the
        // rest equally likely.
        if (r != 0x7fffffffu) return int(r);
    }
}

int CCFastRandom::Next(int upperBound) {
    if (upperBound < 0) throw std::out_of_range("upperBound must be >=0");
    Step();
    // Scales a fraction in [0, 1) and truncates: half of the range with bound 10 gives 5. A bound
    // of 0 gives 0.
    return int(REAL_UNIT_INT * double(w_ & 0x7fffffffu) * upperBound);
}

int CCFastRandom::Next(int lowerBound, int upperBound) {
    if (lowerBound > upperBound) throw std::out_of_range("upperBound must be >=lowerBound");
    Step();
    // The width may exceed an int, as from -2000000000 to 2000000000. Such ranges use all 32 bits
    // below, since 31 bits have too few values to reach each result.
    int64_t range = int64_t(upperBound) - lowerBound;
    if (range <= INT32_MAX) return lowerBound + int(REAL_UNIT_INT * double(w_ & 0x7fffffffu) * double(range));
    return int(lowerBound + int64_t(REAL_UNIT_UINT * double(w_) * double(range)));
}

double CCFastRandom::NextDouble() {
    Step();
    return REAL_UNIT_INT * double(w_ & 0x7fffffffu);
}

void CCFastRandom::NextBytes(std::vector<uint8_t>& buffer) {
    size_t i = 0;
    for (; i + 4 <= buffer.size(); i += 4) {
        Step();
        // Shifting takes the low byte first, so the bytes do not depend on the machine's byte
        // order.
        for (int k = 0; k < 4; ++k) buffer[i + k] = uint8_t(w_ >> (8 * k));
    }
    // One more step fills the last one to three bytes; its unused bytes are dropped.
    if (i < buffer.size()) {
        Step();
        for (int k = 0; i < buffer.size(); ++i, ++k) buffer[i] = uint8_t(w_ >> (8 * k));
    }
}

bool CCFastRandom::NextBool() {
    // One step serves 32 calls, from the top bit down. A mask of 1 means the last bit is spent,
    // and as the initial value it makes the first call step.
    if (bitMask == 1) {
        Step();
        bitBuffer = w_;
        bitMask = 0x80000000u;
    } else {
        bitMask >>= 1;
    }
    return (bitBuffer & bitMask) == 0;
}

}  // namespace actions
