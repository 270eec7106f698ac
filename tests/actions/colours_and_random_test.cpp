/*
 * Checks the value types and helpers that actions compute with: colours, random numbers, cached
 * trigonometry and the factory functions. No world or frames are involved; each test calls a
 * function and compares the result. The colour cases fix where fractions are cut, where channels
 * are clamped and where they wrap. The random cases rely on a seed fully determining the sequence,
 * so equal seeds replace stored expected numbers.
 */
#include "actions/cc_color.h"
#include "actions/cc_macros.h"
#include "actions/cc_point.h"
#include "actions/cc_random.h"
#include "actions/cc_spline_math.h"
#include "actions/cc_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace actions;

TEST(Colours, PackedConstructorsClampEveryChannel) {
    // Each float is scaled by 255, cut and clamped: 2 becomes 255, 0.5 becomes 127.5 and then 127,
    // and -1 becomes 0.
    EXPECT_EQ(CCColor(CCVector3(2, 0.5f, -1)), CCColor(255, 127, 0, 255));
    EXPECT_EQ(CCColor(CCVector4(0, 0, 1, 0.5f)), CCColor(0, 0, 255, 127));
    // The argument type picks the meaning of alpha: an int is a byte value, so 300 is clamped to
    // 255, while the float below is a fraction, so 0.5 gives 127.
    EXPECT_EQ(CCColor(CCColor::Red, 300), CCColor(255, 0, 0, 255));
    EXPECT_EQ(CCColor(CCColor::Red, 0.5f), CCColor(255, 0, 0, 127));
    EXPECT_EQ(CCColor::Multiply(CCColor(100, 50, 10, 200), 2), CCColor(200, 100, 20, 255))
        << "alpha is scaled too";
    EXPECT_EQ(CCColor(100, 50, 10, 200) * -1, CCColor(0, 0, 0, 0));
    EXPECT_EQ(CCColor::LerpPrecise(CCColor::Black, CCColor::White, 0.5f), CCColor(127, 127, 127, 255));
    // The amount is clamped as well, so -1 yields the first colour instead of a value beyond it.
    EXPECT_EQ(CCColor::LerpPrecise(CCColor::Black, CCColor::White, -1), CCColor::Black);
    EXPECT_EQ(CCColor(255, 0, 0).ToVector3(), CCVector3(1, 0, 0));
    EXPECT_EQ(CCColor(0, 0, 0, 255).ToVector4(), CCVector4(0, 0, 0, 1));
    // Each colour channel is multiplied by alpha before it is scaled: 0.5 * 0.5 * 255 = 63.75, cut
    // to 63.
    EXPECT_EQ(CCColor::FromNonPremultiplied(CCVector4(1, 0.5f, 0, 0.5f)), CCColor(127, 63, 0, 127));
    // The integer form divides by 255: 100 * 128 / 255 is 50.2, cut to 50.
    EXPECT_EQ(CCColor::FromNonPremultiplied(255, 100, 0, 128), CCColor(128, 50, 0, 128));
    EXPECT_EQ(CCColor(1, 2, 3, 4).ToString(), "{R:1 G:2 B:3 A:4}");
}

TEST(Colours, ByteAndFloatColoursConvertAndLerp) {
    CCColor3B orange = CCColor3B::Orange;
    EXPECT_EQ(orange.AsColor4B(), CCColor4B(255, 127, 0, 255));
    EXPECT_EQ(orange.AsColor4B(9), CCColor4B(255, 127, 0, 9));
    EXPECT_EQ(CCColor3B(0, 255, 0).AsColor4F(), CCColor4F(0, 1, 0, 1));
    EXPECT_EQ(CCColor3B(0, 255, 0).AsColor4F(0.5f), CCColor4F(0, 1, 0, 0.5f));
    EXPECT_EQ(CCColor(orange), CCColor(255, 127, 0, 255));
    EXPECT_EQ(CCColor3B(CCColor4B(1, 2, 3, 4)), CCColor3B(1, 2, 3)) << "alpha dropped";
    EXPECT_EQ(CCColor(CCColor4B(1, 2, 3, 4)), CCColor(1, 2, 3, 4));
    EXPECT_EQ(CCColor(CCColor4F(1, 0, 0, 0.5f)), CCColor(255, 0, 0, 127));

    // 200 * 2 = 400, and 400 - 256 = 144. Unlike LerpPrecise on CCColor, neither the amount nor
    // the channel is clamped, so callers must keep the amount within 0 and 1.
    EXPECT_EQ(CCColor4B::Lerp({0, 0, 0, 0}, {200, 10, 0, 0}, 2), CCColor4B(144, 20, 0, 0))
        << "not limited: wraps in the low byte";
    EXPECT_EQ(CCColor4F::Lerp({0, 0, 0, 0}, {1, 1, 1, 1}, 2), CCColor4F(2, 2, 2, 2));
    EXPECT_EQ(CCColor4B(1, 2, 3, 4).ToString(), "1,2,3,4");
    EXPECT_EQ(CCColor4F(1, 0.5f, 0, 1).ToString(), "1,0.5,0,1");
    EXPECT_EQ((CCVertex3F{1, 2, 3}).ToString(), "ccVertex3F x:1, y:2, z:3");
    EXPECT_EQ((CCTex2F{0.5f, 1}).ToString(), "ccTex2F u:0.5, v:1");
}

TEST(Randomness, SharedDrawsRepeatPerSeedAndStayInTheirRanges) {
    // The generator is shared by the whole program, so the test sets the seed itself instead of
    // relying on what ran before.
    CCRandom::Randomize(5);
    int first = CCRandom::Next();
    double second = CCRandom::NextDouble();
    CCRandom::Randomize(5);
    EXPECT_EQ(CCRandom::Next(), first);
    EXPECT_EQ(CCRandom::NextDouble(), second);
    for (int i = 0; i < 500; ++i) {
        int below = CCRandom::Next(10);
        // The upper bound is exclusive here and in the ranges below, which makes the result usable
        // as an index into ten elements.
        EXPECT_TRUE(below >= 0 && below < 10) << below;
        int between = CCRandom::Next(5, 8);
        EXPECT_TRUE(between >= 5 && between < 8) << between;
        float f = CCRandom::GetRandomFloat(2, 3);
        EXPECT_TRUE(f >= 2 && f < 3) << f;
        float unit = CCRandom::Float_0_1();
        EXPECT_TRUE(unit >= 0 && unit < 1) << unit;
        float signedUnit = CCRandom::Float_Minus1_1();
        EXPECT_TRUE(signedUnit >= -1 && signedUnit < 1) << signedUnit;
        float macro = CCMacros::CCRandomBetweenNegative1And1();
        EXPECT_TRUE(macro >= -1 && macro < 1) << macro;
    }
}

TEST(Randomness, FastRandomBitsBytesAndDoublesComeFromItsSteps) {
    // Three generators with one seed produce the same steps, so twin reveals the raw words from
    // which the other two derive their results.
    CCFastRandom bits(42), bytes(42), twin(42);
    uint32_t w = twin.NextUInt();
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(bits.NextBool(), (w & (0x80000000u >> i)) == 0) << "bit " << i << ": true for a 0 bit";
    std::vector<uint8_t> buffer(6);
    // Six bytes take four from the first word and two from a second. The rest of the second word
    // is not part of the buffer.
    bytes.NextBytes(buffer);
    uint32_t w2 = twin.NextUInt();
    EXPECT_EQ(buffer, (std::vector<uint8_t>{uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24),
                                            uint8_t(w2), uint8_t(w2 >> 8)}))
        << "lowest byte first, one more step for the tail";

    CCFastRandom a(7), b(7);
    // Masking the top bit keeps the result from being negative; the double below uses the same 31
    // bits, scaled into 0 to 1.
    EXPECT_EQ(a.NextInt(), int(b.NextUInt() & 0x7fffffffu));
    EXPECT_EQ(a.NextDouble(), CCFastRandom::REAL_UNIT_INT * double(b.NextUInt() & 0x7fffffffu));
    CCFastRandom unseeded;
    for (int i = 0; i < 100; ++i) {
        double d = unseeded.NextDouble();
        EXPECT_TRUE(d >= 0 && d < 1) << d;
    }
}

TEST(CachedTrigonometry, AnswersTheLastAngleAgain) {
    EXPECT_EQ(CCMathHelper::Cos(0), 1);
    EXPECT_EQ(CCMathHelper::Sin(0), 0);
    EXPECT_FLOAT_EQ(CCMathHelper::Sin(1.5707964f), 1);
    // Asks for the same angle twice in a row, where a remembered result must equal the computed
    // one exactly, not just nearly.
    EXPECT_EQ(CCMathHelper::Sin(1.5707964f), CCMathHelper::Sin(1.5707964f));
    EXPECT_FLOAT_EQ(CCMathHelper::Cos(3.1415927f), -1);
    EXPECT_FLOAT_EQ(CCMathHelper::Sin(0.5f), std::sin(0.5f));
}

TEST(LibraryFactories, ColoursRecordsAndConversions) {
    EXPECT_EQ(CCTypes::CreateColor(1, 2, 3), CCColor3B(1, 2, 3));
    EXPECT_EQ(CCTypes::CreateColor(1, 2, 3, 4), CCColor4B(1, 2, 3, 4));
    EXPECT_EQ(CCTypes::CreateColor(CCColor3B(255, 0, 0)), CCColor4F(1, 0, 0, 1));
    // An existing alpha is carried over, even 0, while the three-channel colour above is given an
    // alpha of 1.
    EXPECT_EQ(CCTypes::CreateColor(CCColor4B(0, 255, 0, 0)), CCColor4F(0, 1, 0, 0));
    EXPECT_TRUE(CCTypes::ColorsAreEqual({1, 0, 0, 1}, {1, 0, 0, 1}));
    EXPECT_FALSE(CCTypes::ColorsAreEqual({1, 0, 0, 1}, {1, 0, 0, 0.5f}));
    EXPECT_EQ(CCTypes::Vertex3(1, 2, 3).Z, 3);
    EXPECT_EQ(CCTypes::Vertex2(1, 2).Y, 2);
    EXPECT_EQ(CCTypes::Tex2(0.5f, 1).U, 0.5f);
    EXPECT_FLOAT_EQ(CCMacros::CCDegreesToRadians(180), 3.1415927f);
    EXPECT_FLOAT_EQ(CCMacros::CCRadiansToDegrees(3.1415927f), 180);
    EXPECT_EQ(CCMacros::CCRectMake(1, 2, 3, 4), CCRect(1, 2, 3, 4));
    EXPECT_EQ(CCMacros::CCPointMake(1, 2), CCPoint(1, 2));
    EXPECT_EQ(CCMacros::CCSizeMake(3, 4), CCSize(3, 4));
    int a = 1, b = 2;
    CCMacros::CCSwap(a, b);
    // Packs both values into one number: after the swap a is 2 and b is 1, which makes 21.
    EXPECT_EQ(a * 10 + b, 21);
}

}  // namespace
