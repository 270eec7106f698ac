/*
 * Checks the easing curves as plain functions, then the ease actions that wrap another action and
 * feed it remapped progress. Curve values are compared with a table of chosen points. Most wrapper
 * tests use a Probe as the inner action: it logs the progress it receives, so the log shows what
 * the ease made of it. Reverse and Copy are judged by casting the result to the expected class,
 * where a null pointer means the wrong one.
 */
#include "actions/eases.h"
#include "action_test_support.h"
#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace actions;
using test::Probe;

TEST(EaseCurves, ValuesAtChosenPoints) {
    struct Case {
        const char* name;
        std::function<float(float)> f;
        float t, expected;
    };
    // Several rows are mirror pairs, an out curve being 1 minus the in curve at 1 - t:
    // BackIn(0.42) = -0.1 gives BackOut(0.58) = 1.1, and ElasticOut(0.1) = 1.25 gives
    // ElasticIn(0.9) = -0.25. SineInOut(0.25) is half of SineIn(0.5), 0.2928932 / 2 = 0.1464466.
    // ExponentialIn ends at 0.999, not at 1.
    const Case cases[] = {
        {"BackIn dips", CCEaseMath::BackIn, 0.42f, -0.1000f},
        {"BackOut overshoots", CCEaseMath::BackOut, 0.58f, 1.1000f},
        {"BackInOut", CCEaseMath::BackInOut, 0.5f, 0.5f},
        {"BounceOut step", CCEaseMath::BounceOut, 1.5f / 2.75f, 0.75f},
        {"BounceOut end", CCEaseMath::BounceOut, 1, 1},
        {"BounceIn", CCEaseMath::BounceIn, 0.5f, 0.234375f},
        {"BounceInOut", CCEaseMath::BounceInOut, 0.5f, 0.5f},
        {"SineIn", CCEaseMath::SineIn, 0.5f, 0.2928932f},
        {"SineOut", CCEaseMath::SineOut, 0.5f, 0.7071068f},
        {"SineInOut", CCEaseMath::SineInOut, 0.25f, 0.1464466f},
        {"ExponentialIn end", CCEaseMath::ExponentialIn, 1, 0.999f},
        {"ExponentialIn start", CCEaseMath::ExponentialIn, 0, 0},
        {"ExponentialOut end", CCEaseMath::ExponentialOut, 1, 1},
        {"ExponentialInOut", CCEaseMath::ExponentialInOut, 0.5f, 0.5f},
        {"ElasticIn ends", [](float t) { return CCEaseMath::ElasticIn(t, 0.3f); }, 1, 1},
        {"ElasticOut", [](float t) { return CCEaseMath::ElasticOut(t, 0.3f); }, 0.1f, 1.25f},
        {"ElasticIn", [](float t) { return CCEaseMath::ElasticIn(t, 0.3f); }, 0.9f, -0.25f},
        // A period of 0 stands for 0.45 in the in-and-out curve only.
        {"ElasticInOut period 0", [](float t) { return CCEaseMath::ElasticInOut(t, 0); }, 0.3f,
         CCEaseMath::ElasticInOut(0.3f, 0.45f)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.f(c.t), c.expected, 1e-4f) << c.name << " at " << c.t;
    // The table's tolerance would pass 0.99995, so the end of this curve is checked again for
    // exactly 1.
    EXPECT_EQ(CCEaseMath::ExponentialOut(1), 1.0f);
}

class Eases : public test::ActionWorld {
protected:
    // The progress the inner action receives at ease progress 0.25, 0.5, 0.75 and 1.
    std::vector<float> Passed(
        const std::function<std::shared_ptr<CCActionInterval>(std::shared_ptr<Probe>)>& wrap) {
        // Declared before the node, the log is destroyed after it and so outlives the actions that
        // write to it.
        Probe::Log log;
        CCNode node;
        node.RunAction(wrap(std::make_shared<Probe>(1.0f, log)));
        // The first frame starts the action at 0 and its 0.1 s is not counted; the four quarter
        // steps that follow therefore land on 0.25, 0.5, 0.75 and 1.
        Frame(0.1);
        Frames(4, 0.25);
        log.updates.erase(log.updates.begin());  // the first frame's 0
        return log.updates;
    }
};

TEST_F(Eases, RateEasesRemapTheInnerProgress) {
    auto expectNear = [](const std::vector<float>& got, const std::vector<float>& want, const char* name) {
        // A size mismatch leaves the lambda before the loop can index past the end of want; the
        // test then goes on with the next ease.
        ASSERT_EQ(got.size(), want.size()) << name;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << name << " #" << i;
    };
    expectNear(Passed([](const auto& p) { return std::make_shared<CCEaseIn>(p, 1.0f); }),
               {0.25f, 0.5f, 0.75f, 1}, "in 1");
    expectNear(Passed([](const auto& p) { return std::make_shared<CCEaseIn>(p, 2.0f); }),
               {0.0625f, 0.25f, 0.5625f, 1}, "in 2");
    // Out uses the inverse of the rate as the exponent, so rate 2 is a square root: 0.25 becomes
    // 0.5.
    expectNear(Passed([](const auto& p) { return std::make_shared<CCEaseOut>(p, 2.0f); }),
               {0.5f, 0.7071068f, 0.8660254f, 1}, "out 2");
    // Each half is eased on its own scale: 0.25 is doubled to 0.5, squared to 0.25 and halved to
    // 0.125; 0.75 is the mirror, 1 - 0.125 = 0.875.
    expectNear(Passed([](const auto& p) { return std::make_shared<CCEaseInOut>(p, 2.0f); }),
               {0.125f, 0.5f, 0.875f, 1}, "in-out 2");
    expectNear(Passed([](const auto& p) { return std::make_shared<CCEaseCubicIn>(p); }),
               {0.015625f, 0.125f, 0.421875f, 1}, "cubic in");
}

TEST_F(Eases, OvershootReachesTheMoveUnclamped) {
    CCNode node;
    node.RunAction(std::make_shared<CCEaseBackOut>(std::make_shared<CCMoveTo>(1.0f, CCPoint(100, 0))));
    Frame(0.1);
    float furthest = 0;
    for (int i = 0; i < 10; ++i) {
        Frame(0.1);
        // BackOut peaks near 1.1, so the move gets to about 110 around 0.6 s. Clamping progress to
        // 1 on the way would hold this at 100.
        furthest = std::max(furthest, node.PositionX());
    }
    EXPECT_GT(furthest, 105);
    EXPECT_FLOAT_EQ(node.PositionX(), 100);
}

TEST_F(Eases, ReversesAndCopiesKeepTheirParameters) {
    auto ease = std::make_shared<CCEaseIn>(std::make_shared<CCMoveBy>(1.0f, CCPoint(10, 0)), 2.0f);
    auto reversed = std::dynamic_pointer_cast<CCEaseIn>(ease->Reverse());
    ASSERT_NE(reversed, nullptr);
    // The reverse keeps the class and inverts the rate, 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(reversed->Rate(), 0.5f);
    EXPECT_NE(std::dynamic_pointer_cast<CCMoveBy>(reversed->InnerAction()), nullptr);
    auto copy = std::dynamic_pointer_cast<CCEaseIn>(ease->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Rate(), 2);
    // The copy needs an inner action of its own; a shared one would tie both eases to the same
    // running state.
    EXPECT_NE(copy->InnerAction(), ease->InnerAction());
    EXPECT_NE(
        std::dynamic_pointer_cast<CCEaseCubicOut>(
            std::make_shared<CCEaseCubicIn>(std::make_shared<CCMoveBy>(1.0f, CCPoint(1, 0)))->Reverse()),
        nullptr);
    auto elastic = std::make_shared<CCEaseElasticIn>(std::make_shared<CCMoveBy>(1.0f, CCPoint(1, 0)), 0.4f);
    auto elasticBack = std::dynamic_pointer_cast<CCEaseElasticOut>(elastic->Reverse());
    ASSERT_NE(elasticBack, nullptr);
    EXPECT_FLOAT_EQ(elasticBack->Period(), 0.4f);
}

// Each curve class passes its curve to the inner action and reverses to its partner over the
// reversed inner action.
template <class Ease, class Partner>
void ExpectEase(const char* name, const std::function<float(float)>& curve) {
    Probe::Log log;
    auto ease = std::make_shared<Ease>(std::make_shared<Probe>(1.0f, log));
    for (float t : {0.0f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        ease->Update(t);
        // Calling back() on an empty vector is undefined, so a Probe that logged nothing has to
        // end the check here.
        ASSERT_FALSE(log.updates.empty());
        EXPECT_NEAR(log.updates.back(), curve(t), 1e-5f) << name << " at " << t;
    }
    // A real move replaces the Probe so that the reversed inner action can be recognised by its
    // class.
    auto move = std::make_shared<Ease>(std::make_shared<CCMoveBy>(1.0f, CCPoint(1, 0)));
    auto partner = std::dynamic_pointer_cast<Partner>(move->Reverse());
    ASSERT_NE(partner, nullptr) << name << " reverses to the wrong class";
    auto innerBack = std::dynamic_pointer_cast<CCMoveBy>(partner->InnerAction());
    ASSERT_NE(innerBack, nullptr) << name;
    EXPECT_NE(innerBack, move->InnerAction()) << name << " wraps the inner action's reverse";
    EXPECT_NE(std::dynamic_pointer_cast<Ease>(move->Copy()), nullptr) << name << " copies as itself";
}

TEST(EaseClasses, EachPassesItsCurveAndReversesToItsPartner) {
    auto move = [] { return std::make_shared<CCMoveBy>(1.0f, CCPoint(1, 0)); };
    ExpectEase<CCEaseSineIn, CCEaseSineOut>("sine in", CCEaseMath::SineIn);
    ExpectEase<CCEaseSineOut, CCEaseSineIn>("sine out", CCEaseMath::SineOut);
    ExpectEase<CCEaseSineInOut, CCEaseSineInOut>("sine in-out", CCEaseMath::SineInOut);
    ExpectEase<CCEaseExponentialIn, CCEaseExponentialOut>("exponential in", CCEaseMath::ExponentialIn);
    ExpectEase<CCEaseExponentialOut, CCEaseExponentialIn>("exponential out", CCEaseMath::ExponentialOut);
    ExpectEase<CCEaseExponentialInOut, CCEaseExponentialInOut>("exponential in-out",
                                                               CCEaseMath::ExponentialInOut);
    ExpectEase<CCEaseBackIn, CCEaseBackOut>("back in", CCEaseMath::BackIn);
    ExpectEase<CCEaseBackInOut, CCEaseBackInOut>("back in-out", CCEaseMath::BackInOut);
    ExpectEase<CCEaseBounceIn, CCEaseBounceOut>("bounce in", CCEaseMath::BounceIn);
    ExpectEase<CCEaseBounceOut, CCEaseBounceIn>("bounce out", CCEaseMath::BounceOut);
    ExpectEase<CCEaseBounceInOut, CCEaseBounceInOut>("bounce in-out", CCEaseMath::BounceInOut);
    // The class is built without a period, so matching the curve at 0.3 also pins its default.
    ExpectEase<CCEaseElasticInOut, CCEaseElasticInOut>(
        "elastic in-out", [](float t) { return CCEaseMath::ElasticInOut(t, 0.3f); });

    // Code that reverses an ease through this base has to be ready for null.
    EXPECT_EQ(CCEaseElastic(move()).Reverse(), nullptr) << "the elastic base has no reverse";
    auto rate = std::make_shared<CCEaseRateAction>(move(), 4.0f);
    auto rateBack = std::dynamic_pointer_cast<CCEaseRateAction>(rate->Reverse());
    ASSERT_NE(rateBack, nullptr);
    EXPECT_FLOAT_EQ(rateBack->Rate(), 0.25f);
    EXPECT_NE(std::dynamic_pointer_cast<CCEaseRateAction>(rate->Copy()), nullptr);
}

TEST_F(Eases, CustomEaseAppliesItsFunctionAndRunsBackwardsReversed) {
    auto square = [](float t) { return t * t; };
    // Quarters and their squares are exact in binary floating point, so the values are compared
    // with no tolerance.
    EXPECT_EQ(Passed([&](const auto& p) { return std::make_shared<CCEaseCustom>(p, square); }),
              (std::vector<float>{0.0625f, 0.25f, 0.5625f, 1}));
    auto custom = std::make_shared<CCEaseCustom>(std::make_shared<CCMoveBy>(1.0f, CCPoint(1, 0)), square);
    auto copy = std::dynamic_pointer_cast<CCEaseCustom>(custom->Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->EaseFunc()(0.5f), 0.25f) << "the copy carries the function";
    // A free function has no partner curve to switch to, so the reverse is a CCReverseTime, not
    // another CCEaseCustom.
    EXPECT_NE(std::dynamic_pointer_cast<CCReverseTime>(custom->Reverse()), nullptr);
}

}  // namespace
