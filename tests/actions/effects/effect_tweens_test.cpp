/*
 * Checks the tweens that drive a material value or a sprite colour on the renderers below an
 * effect object. Each test hangs renderers under the fixture's effect, puts a tween on the effect
 * itself, steps the world and reads the result from the renderers. Begin() takes up a tween
 * already on the object, so a later call changes the one that an earlier call returned.
 */
#include "actions/effects/effect_tweens.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace effects;

class EffectTweenTest : public ::testing::Test {
protected:
    void Run(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    World world;
    // Declared after the world because it is created from it, and members are initialised in the
    // order of their declaration.
    Object& effect = world.CreateObject("effect");
};

TEST_F(EffectTweenTest, MaterialFloatOfEveryRendererFollowsTheTween) {
    auto shared = Material::Make("shaders/effect_additive");
    auto& first = world.CreateObject("sparks", &effect).Add<ParticleEmitter>();
    auto& second = world.CreateObject("smoke", &effect).Add<ParticleEmitter>();
    first.material = second.material = shared;
    auto& tween = effect.Add<TweenRenderValue>();
    tween.from = 0;
    tween.to = 1;
    tween.duration = 1;
    // Half of the 1 s duration, so a value running from 0 to 1 stands at 0.5.
    Run(5);
    EXPECT_NEAR(first.material->Float("_TintColor"), 0.5f, 1e-4);
    EXPECT_NEAR(second.material->Float("_TintColor"), 0.5f, 1e-4);
    EXPECT_EQ(shared->floats.count("_TintColor"), 0u) << "each renderer works on its own copy";
    EXPECT_NEAR(tween.value(), 0.5f, 1e-4);

    tween.ease = Ease::OutBack;  // overshoots past 1
    tween.Restart();
    // At 0.9 of the way this ease is above 1 on its own, so the check holds only if the value is
    // limited to the end.
    Run(9);
    EXPECT_LE(tween.value(), 1.0f);
}

TEST_F(EffectTweenTest, SpriteColourBeginsFromTheCurrentColourOrAGivenStart) {
    auto& sprite = world.CreateObject("coin", &effect).Add<SpriteRenderer>();
    sprite.color = {1, 0, 0, 1};
    auto& tween = TweenSpriteColor::Begin(effect, 1, Color{0, 0, 1, 1});
    // Without a given start, Begin() reads the colour that the sprite has at that moment.
    EXPECT_EQ(tween.from, (Color{1, 0, 0, 1}));
    Run(5);
    EXPECT_NEAR(sprite.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(sprite.color.b, 0.5f, 1e-4);

    auto& again = TweenRenderValue::Begin(effect, 0, Color{0, 1, 0, 1}, Color{0, 0, 0, 1});
    EXPECT_EQ(&again, &tween) << "the tween on the object is reused";
    EXPECT_EQ(again.from, (Color{0, 1, 0, 1}));
    // No step runs between Begin() and this check, so the end colour is written inside the call.
    EXPECT_EQ(sprite.color, (Color{0, 0, 0, 1})) << "a duration of 0 shows the end at once";
    EXPECT_FALSE(again.enabled());

    Object& bare = world.CreateObject("bare");
    auto& none = bare.Add<TweenSpriteColor>();
    // With no sprite to read from, white stands in as the value.
    EXPECT_EQ(none.value(), Color::White());
    none.SetValue({0, 0, 0, 0});  // nothing to write to
}

}  // namespace
