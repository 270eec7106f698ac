/*
 * Runs the actions that change how a node looks, and checks the result where it becomes visible:
 * in the canvas group, graphics, sprite renderer or camera. A node reaches an engine object after
 * CombineGameObject, so the tests bind it before running an action whose effect they read from
 * that object. Most of them use one ignored frame, then one at half time and one at the end, which
 * exposes the interpolation as well as the final value. Eases that overshoot are used on purpose,
 * to show that values are held within their limits.
 */
#include "actions/appearance_actions.h"
#include "action_test_support.h"
#include "actions/composite_actions.h"
#include "actions/eases.h"
#include "actions/motion_actions.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

namespace {

using namespace actions;

class Appearance : public test::ActionWorld {
protected:
    engine::Object& object = world.CreateObject("panel");
    CCNodeRGBA node;
    // Needs a canvas group on the object. None is there at creation; it appears once the node has
    // written an opacity, so calling this earlier would dereference null.
    float Alpha() const { return object.Get<engine::CanvasGroup>()->alpha; }
};

TEST_F(Appearance, FadeToWritesTheCanvasGroupAlongTheWay) {
    node.CombineGameObject(&object);
    node.SetOpacity(200);
    node.RunAction(std::make_shared<CCFadeTo>(1.0f, uint8_t(100)));
    Frame(0.1);
    Frame(0.5);
    // Half way from 200 to 100. The group holds the same value as a fraction of 255.
    EXPECT_EQ(node.Opacity(), 150);
    EXPECT_FLOAT_EQ(Alpha(), 150 / 255.0f);
    Frame(0.5);
    EXPECT_EQ(node.Opacity(), 100);
}

TEST_F(Appearance, FadesIgnoreAPlainNode) {
    CCNode plain;
    plain.CombineGameObject(&object);
    plain.RunAction(std::make_shared<CCFadeOut>(0.1f));
    Frames(3, 0.1);
    // A plain CCNode has no opacity, so the fade must run out without even adding a canvas group
    // to the object.
    EXPECT_EQ(object.Get<engine::CanvasGroup>(), nullptr);
}

TEST_F(Appearance, OvershootingFadeStaysWithinAByte) {
    node.CombineGameObject(&object);
    // This ease passes 1 before it settles. A progress of 1.1 would give an opacity of 280, which
    // wraps to 24 when cut to a byte.
    node.RunAction(std::make_shared<CCEaseBackOut>(std::make_shared<CCFadeIn>(1.0f)));
    Frame(0.1);
    int highest = 0;
    for (int i = 0; i < 10; ++i) {
        Frame(0.1);
        highest = std::max<int>(highest, node.Opacity());
    }
    EXPECT_EQ(highest, 255);  // held at the top rather than wrapped round
    EXPECT_EQ(node.Opacity(), 255);
}

TEST_F(Appearance, BlinkTogglesAndEndsAsItStarted) {
    node.CombineGameObject(&object);
    int changes = 0;
    bool last = object.activeSelf();
    node.RunAction(std::make_shared<CCBlink>(1.0f, 5u));
    Frame(0.1);
    // Five blinks in one second make ten phases of 0.1 seconds, each sampled twice. Ten phases
    // have nine boundaries between them, hence the lower limit of nine changes.
    for (int i = 0; i < 20; ++i) {
        Frame(0.05);
        if (object.activeSelf() != last) ++changes;
        last = object.activeSelf();
    }
    EXPECT_GE(changes, 9);
    EXPECT_TRUE(object.activeSelf());

    CCNodeRGBA never;
    auto& other = world.CreateObject("other");
    never.CombineGameObject(&other);
    never.RunAction(std::make_shared<CCBlink>(0.3f, 0u));
    Frame(0.1);
    Frame(0.1);
    EXPECT_FALSE(other.activeSelf());  // no blinks: hidden throughout
    // The action hid the object, so its end must restore the active state found at the start. The
    // third frame leaves room for rounding at 0.3 seconds.
    Frames(3, 0.1);
    EXPECT_TRUE(other.activeSelf());
}

// A graphic that only has a colour.
class Swatch : public engine::Graphic {
    COMPONENT(Swatch, engine::Graphic)

public:
    void PopulateMesh(engine::MeshBuilder& mesh) override { mesh.Clear(); }
};
DEFINE_COMPONENT(Swatch);

TEST_F(Appearance, TintReachesEveryGraphicBelowFullyOpaque) {
    auto& child = world.CreateObject("label", &object, true);
    auto& own = object.Add<Swatch>();
    auto& below = child.Add<Swatch>();
    // Starts partly transparent to prove that the tint sets alpha to 1 rather than keeping it.
    below.color = {1, 1, 1, 0.3f};
    uint64_t version = below.meshVersion();
    node.CombineGameObject(&object);
    node.RunAction(std::make_shared<CCTintTo>(1.0f, uint8_t(255), uint8_t(0), uint8_t(0)));
    Frame(0.1);
    Frame(0.5);
    // Green and blue are half way from 255 to 0: 127.5, cut to 127.
    EXPECT_EQ(node.Color(), CCColor3B(255, 127, 127));
    Frame(0.5);
    for (auto* graphic : {&own, &below}) EXPECT_EQ(graphic->color, (engine::Color{1, 0, 0, 1}));
    // A changed colour must also raise the mesh version, or the graphic would not show that it
    // needs new geometry.
    EXPECT_GT(below.meshVersion(), version);
}

TEST_F(Appearance, SpriteAlphaStaysBetweenItsEndsUnderAnyEase) {
    auto& sprite = object.Add<engine::SpriteRenderer>();
    sprite.color = {0.5f, 0.25f, 1, 0};
    node.CombineGameObject(&object);
    // The elastic ease swings past 1: at a progress of 1.2 the alpha would be 0.2 + 0.6 * 1.2 =
    // 0.92, above the upper end of 0.8.
    node.RunAction(
        std::make_shared<CCEaseElasticOut>(std::make_shared<CCActionSpriteAlpha>(1.0f, 0.2f, 0.8f, &sprite)));
    Frame(0.1);
    for (int i = 0; i < 11; ++i) {
        Frame(0.1);
        EXPECT_GE(sprite.color.a, 0.2f);
        EXPECT_LE(sprite.color.a, 0.8f);
    }
    EXPECT_FLOAT_EQ(sprite.color.a, 0.8f);
    EXPECT_EQ(sprite.color.r, 0.5f);  // the colour itself is kept
    EXPECT_EQ(sprite.color.g, 0.25f);
}

TEST_F(Appearance, SpriteAlphaOfADestroyedRendererDoesNothing) {
    auto& sprite = object.Add<engine::SpriteRenderer>();
    auto action = std::make_shared<CCActionSpriteAlpha>(1.0f, 0, 1, &sprite);
    node.RunAction(action);
    // The renderer goes after the action was started but before its first frame, so the action
    // must notice the loss itself and still run to its end.
    world.DestroyNow(sprite);
    Frames(3, 0.5);
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
}

TEST_F(Appearance, TweenHandsItsValueToTheCallBack) {
    std::vector<float> values;
    node.RunAction(
        std::make_shared<CCActionTween>(1.0f, "width", 10.0f, 20.0f, [&](float v, const std::string& key) {
            EXPECT_EQ(key, "width");
            values.push_back(v);
        }));
    Frame(0.1);
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(values, (std::vector<float>{10, 15, 20}));
}

TEST_F(Appearance, TintByAddsItsDeltasAndReversesToTheNegatedDeltas) {
    node.SetColor({100, 200, 50});
    auto tint = std::make_shared<CCTintBy>(1.0f, int16_t(100), int16_t(-100), int16_t(10));
    node.RunAction(tint);
    Frame(0.1);
    Frame(0.5);
    // Half of each delta is added to the starting colour: 100 + 50, 200 - 50 and 50 + 5.
    EXPECT_EQ(node.Color(), (CCColor3B{150, 150, 55}));
    Frame(0.5);
    EXPECT_EQ(node.Color(), (CCColor3B{200, 100, 60}));
    node.RunAction(tint->Reverse());
    Frames(3, 0.5);
    EXPECT_EQ(node.Color(), (CCColor3B{100, 200, 50})) << "the reverse takes the deltas back";
    EXPECT_NE(std::dynamic_pointer_cast<CCTintBy>(tint->Copy()), nullptr);
}

TEST_F(Appearance, ProgressActionsOnlyTakeTime) {
    auto to = std::make_shared<CCProgressTo>(0.5f, 80.0f);
    auto fromTo = std::make_shared<CCProgressFromTo>(0.5f, 20.0f, 80.0f);
    node.CombineGameObject(&object);
    node.RunAction(to);
    node.RunAction(fromTo);
    // The elapsed times are 0, 0.3 and 0.6 seconds, which passes both durations of 0.5.
    Frames(3, 0.3);
    EXPECT_TRUE(to->IsDone());
    EXPECT_TRUE(fromTo->IsDone());
    EXPECT_EQ(node.NumberOfRunningActions(), 0);
    EXPECT_NE(std::dynamic_pointer_cast<CCProgressFromTo>(fromTo->Reverse()), nullptr);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<CCProgressTo>(to->Copy())->Duration(), 0.5f);
}

// No action reacts to the amplitude, so each wrapper runs its action as it would run alone.
TEST_F(Appearance, AmplitudeWrappersRunTheirActionAndReverseAsTheirOwnKind) {
    // The wrapper class cannot be deduced from the name argument, so the calls below spell out
    // operator() with its template argument. A failed ASSERT leaves just this lambda, so the
    // remaining wrappers are still checked.
    auto check = [&]<class Amplitude>(const char* name) {
        CCNode moved;
        auto amplitude = std::make_shared<Amplitude>(std::make_shared<CCMoveBy>(1.0f, CCPoint(10, 0)), 1.0f);
        // A rate other than 1 shows two things: the move still covers 5 of 10 at half time, and
        // the reverse does not take the rate over.
        amplitude->SetRate(3);
        moved.RunAction(amplitude);
        Frame(0.1);
        Frame(0.5);
        EXPECT_FLOAT_EQ(moved.PositionX(), 5) << name;
        Frame(0.5);
        EXPECT_FLOAT_EQ(moved.PositionX(), 10) << name;
        auto back = std::dynamic_pointer_cast<Amplitude>(amplitude->Reverse());
        ASSERT_NE(back, nullptr) << name;
        EXPECT_FLOAT_EQ(back->Rate(), 1) << name << ": a reverse starts at rate 1";
        // Runs on the node that now stands at 10, so the reversed offset of -10 must bring it back
        // to 0.
        moved.RunAction(back);
        Frames(3, 0.5);
        EXPECT_FLOAT_EQ(moved.PositionX(), 0) << name;
    };
    check.operator()<CCAccelAmplitude>("accelerating");
    check.operator()<CCDeccelAmplitude>("decelerating");
    check.operator()<CCAccelDeccelAmplitude>("both");
}

TEST_F(Appearance, OrbitCameraMovesTheEyeOnASphereAroundTheCentre) {
    auto camera = std::make_shared<CCCamera>();
    node.SetCamera(camera);
    // Radius 2 from the z axis, a quarter turn of the zenith: the eye ends on the x axis.
    auto orbit = std::make_shared<CCOrbitCamera>(1.0f, 2.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f);
    node.RunAction(orbit);
    Frame(0.1);
    Frames(2, 0.5);
    float x = 0, y = 0, z = 0;
    camera->GetEyeXyz(x, y, z);
    // The eye is stored in units of this distance, so dividing by it gives back the radius of 2
    // whatever its size.
    float zEye = CCCamera::GetZEye();
    EXPECT_NEAR(x / zEye, 2, 1e-4f);
    EXPECT_NEAR(y / zEye, 0, 1e-4f);
    EXPECT_NEAR(z / zEye, 0, 1e-4f);
    EXPECT_TRUE(camera->Dirty());
    // An orbit has no inverse of its own class; its reverse is the same orbit wrapped to play
    // backwards.
    EXPECT_NE(std::dynamic_pointer_cast<CCReverseTime>(orbit->Reverse()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<CCOrbitCamera>(orbit->Copy()), nullptr);
}

}  // namespace
