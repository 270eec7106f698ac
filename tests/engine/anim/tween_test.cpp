#include "engine/anim/tweens.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace engine;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, CurvesAtChosenPoints) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996813f},
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::InElastic, 0.9f, -0.25f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << EnumName(c.ease) << " at " << c.t;
        EXPECT_NEAR(Evaluate(c.ease, 0), 0, 1e-5f) << EnumName(c.ease);
        EXPECT_NEAR(Evaluate(c.ease, 1), 1, 1e-5f) << EnumName(c.ease);
    }
}

class TweenTest : public ::testing::Test {
protected:
    // Steps the world in frames of 0.1 s.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.1);
    }
    TweenPosition& Mover(float duration = 1) {
        auto& tween = object.Add<TweenPosition>();
        tween.from = {0, 0, 0};
        tween.to = {10, 0, 0};
        tween.duration = duration;
        return tween;
    }
    float X() const { return object.transform().localPosition().x; }

    World world;
    Object& object = world.CreateObject("thing");
};

TEST_F(TweenTest, PlaysAfterItsDelayAndStopsAtTheEnd) {
    auto& tween = Mover();
    tween.delay = 0.3f;
    int finished = 0;
    tween.OnFinished(object, [&] { ++finished; });
    Run(3);
    EXPECT_FLOAT_EQ(X(), 0);  // untouched while it waits
    Run(5);
    EXPECT_NEAR(X(), 5, 1e-3);
    Run(10);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(tween.playing());
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ReverseRewindAndSeek) {
    auto& tween = Mover();
    Run(6);
    tween.PlayReverse();
    Run(2);
    EXPECT_NEAR(X(), 4, 1e-3);
    Run(10);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(tween.playing());

    tween.Seek(0.75f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    tween.delay = 0.2f;
    tween.Restart();  // shows the start at once and waits for the delay again
    EXPECT_FLOAT_EQ(X(), 0);
    Run(3);
    EXPECT_NEAR(X(), 1, 1e-3);
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    auto& restart = Mover();
    restart.loop = TweenLoop::Restart;
    restart.cycles = 2;
    Run(13);
    EXPECT_NEAR(X(), 3, 1e-3);
    Run(10);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(restart.playing());
    world.DestroyNow(restart);

    auto& pingPong = Mover();
    pingPong.loop = TweenLoop::PingPong;  // for ever
    Run(13);
    EXPECT_NEAR(X(), 7, 1e-3);  // on the way back
    Run(10);
    EXPECT_NEAR(X(), 3, 1e-3);  // on the way out again
    EXPECT_TRUE(pingPong.playing());
}

// A blinking decoration stops at its bright end once nobody has touched the screen for a while and
// blinks again at the next input; a restart loop rests at its start.
TEST_F(TweenTest, AnEndlessLoopThatRestsWhenIdleStopsAtItsEndUntilInputComes) {
    auto& blink = Mover();
    blink.loop = TweenLoop::PingPong;
    blink.restsWhenIdle = true;
    Run(47);
    EXPECT_NEAR(X(), 7, 1e-3) << "still watched at 4.7 s, on the way out";
    Run(20);
    EXPECT_NEAR(X(), 10, 1e-3) << "out to the end, and resting there";
    EXPECT_TRUE(blink.playing());
    world.clock().lastInputTime = world.clock().realTime;
    Run(3);
    EXPECT_NEAR(X(), 7, 1e-3) << "input came";
    world.DestroyNow(blink);

    auto& restart = Mover();
    restart.loop = TweenLoop::Restart;
    restart.restsWhenIdle = true;
    Run(4);
    EXPECT_NEAR(X(), 4, 1e-3) << "watched since the last input";
    world.clock().lastInputTime = -100;
    Run(10);
    EXPECT_NEAR(X(), 0, 1e-3) << "resting at the start of a pass";
}

TEST_F(TweenTest, RealTimeRunsWhilePausedScaledTimeWaits) {
    auto& real = Mover();
    Object& other = world.CreateObject("other");
    auto& scaled = other.Add<TweenScale>();
    scaled.from = glm::vec3(1);
    scaled.to = glm::vec3(2);
    scaled.scaledTime = true;
    world.clock().timeScale = 0;
    Run(5);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 1);
    EXPECT_TRUE(scaled.playing());
    world.clock().timeScale = 1;
    Run(5);
    EXPECT_NEAR(other.transform().localScale().x, 1.5f, 1e-3);
    EXPECT_FALSE(real.playing());
}

TEST_F(TweenTest, FinishCallbacksOfDestroyedOwnersAreSkipped) {
    auto& tween = Mover(0.2f);
    tween.destroyOnFinish = true;
    Object& listener = world.CreateObject("listener");
    bool heard = false, ownerHeard = false;
    tween.OnFinished(listener, [&] { heard = true; });
    tween.OnFinished(object, [&] { ownerHeard = true; });
    world.Destroy(listener);
    Ref<Tween> handle(tween);
    Run(4);
    EXPECT_FALSE(heard);
    EXPECT_TRUE(ownerHeard);
    EXPECT_FALSE(handle);  // removed itself
}

TEST_F(TweenTest, AlphaGoesThroughTheCanvasGroupAndStaysInRange) {
    auto& group = object.Add<CanvasGroup>();
    auto& fade = object.Add<TweenAlpha>();
    fade.from = 0.7f;
    fade.to = 1;
    fade.duration = 0.4f;
    fade.ease = Ease::OutBack;  // overshoots past 1
    fade.Rewind();
    EXPECT_FLOAT_EQ(group.alpha, 0.7f);
    Run(2);
    EXPECT_LE(group.alpha, 1);
    Run(3);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST_F(TweenTest, AGroupPlaysTogetherOnTheObjectAndBelow) {
    Object& child = world.CreateObject("child", &object);
    auto& a = Mover();
    auto& b = child.Add<TweenRotation>();
    b.to = {0, 0, 90};
    auto& other = object.Add<TweenScale>();
    other.group = 1;
    for (Tween* t : std::initializer_list<Tween*>{&a, &b, &other}) t->SetEnabled(false);
    Tween::PlayGroup(object, 0, true, true);
    Run(5);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 45, 1e-2);
    EXPECT_FALSE(other.playing());
}

// An endless loop moves on ambient frames alone, by all the real time since the last; a tween
// that ends moves on every frame.
TEST_F(TweenTest, AnEndlessLoopMovesOnAmbientFramesAloneAndKeepsItsPace) {
    auto& tween = Mover(10);
    tween.loop = TweenLoop::Restart;
    Run(1);
    EXPECT_NEAR(X(), 0.1, 1e-4);
    world.clock().ambientFrame = false;
    world.clock().timeScale = 0;  // real time goes on while the game is paused
    Run(3);
    EXPECT_NEAR(X(), 0.1, 1e-4);
    world.clock().ambientFrame = true;
    Run(1);
    EXPECT_NEAR(X(), 0.5, 1e-4);
    tween.cycles = 1;
    world.clock().ambientFrame = false;
    Run(1);
    EXPECT_NEAR(X(), 0.6, 1e-4);
}

// A tween that begins says so, for the window's frame loop to take after the step: played,
// started over, or shown again with its object; not while it goes on as it goes, nor when it plays
// where nobody sees it.
TEST_F(TweenTest, ATweenSaysWhenItBegins) {
    auto began = [this] {
        world.Step(0.1);
        return std::exchange(world.clock().motionStarted, false);
    };
    auto& tween = Mover();
    EXPECT_TRUE(began());
    EXPECT_FALSE(began());
    tween.PlayForward();
    EXPECT_FALSE(began()) << "asked to go on as it goes";
    Run(10);
    tween.Restart();
    EXPECT_TRUE(began());
    object.SetActive(false);
    EXPECT_FALSE(began());
    tween.Restart();
    EXPECT_FALSE(began()) << "its object is hidden";
    object.SetActive(true);
    EXPECT_TRUE(began());
}

}  // namespace
