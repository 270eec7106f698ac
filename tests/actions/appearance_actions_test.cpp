#include "actions/appearance_actions.h"
#include "action_test_support.h"
#include "actions/eases.h"
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

namespace {

using namespace actions;

// A stand-in for the sprite renderer: a component with a colour.
class FakeSprite : public engine::Component, public ISpriteColorTarget {
    COMPONENT(FakeSprite, engine::Component)

public:
    engine::Color color = engine::Color::White();
    std::vector<float> alphas;
    engine::Color SpriteColor() const override { return color; }
    void SetSpriteColor(engine::Color c) override {
        color = c;
        alphas.push_back(c.a);
    }
};

class Appearance : public test::ActionWorld {
protected:
    engine::Object& object = world.CreateObject("panel");
    CCNodeRGBA node;
    float Alpha() const { return object.Get<engine::CanvasGroup>()->alpha; }
};

TEST_F(Appearance, FadeToWritesTheCanvasGroupAlongTheWay) {
    node.CombineGameObject(&object);
    node.SetOpacity(200);
    node.RunAction(std::make_shared<CCFadeTo>(1.0f, uint8_t(100)));
    Frame(0.1);
    Frame(0.5);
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
    EXPECT_EQ(object.Get<engine::CanvasGroup>(), nullptr);
}

TEST_F(Appearance, OvershootingFadeStaysWithinAByte) {
    node.CombineGameObject(&object);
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
    Frames(3, 0.1);
    EXPECT_TRUE(other.activeSelf());
}

TEST_F(Appearance, TintToMixesTheColour) {
    node.RunAction(std::make_shared<CCTintTo>(1.0f, uint8_t(255), uint8_t(0), uint8_t(0)));
    Frame(0.1);
    Frame(0.5);
    EXPECT_EQ(node.Color(), CCColor3B(255, 127, 127));
}

TEST_F(Appearance, SpriteAlphaStaysBetweenItsEndsUnderAnyEase) {
    auto& sprite = object.Add<FakeSprite>();
    node.CombineGameObject(&object);
    node.RunAction(std::make_shared<CCEaseElasticOut>(
        std::make_shared<CCActionSpriteAlpha>(1.0f, 0.2f, 0.8f, engine::Ref<ISpriteColorTarget>(&sprite))));
    Frames(12, 0.1);
    ASSERT_FALSE(sprite.alphas.empty());
    for (float a : sprite.alphas) {
        EXPECT_GE(a, 0.2f);
        EXPECT_LE(a, 0.8f);
    }
    EXPECT_FLOAT_EQ(sprite.alphas.back(), 0.8f);
    EXPECT_EQ(sprite.color.r, 1);
}

TEST_F(Appearance, SpriteAlphaOfADestroyedRendererDoesNothing) {
    auto& sprite = object.Add<FakeSprite>();
    auto action = std::make_shared<CCActionSpriteAlpha>(1.0f, 0, 1, engine::Ref<ISpriteColorTarget>(&sprite));
    node.RunAction(action);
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

}  // namespace
