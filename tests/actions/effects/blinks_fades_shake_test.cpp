// Sprite blinks and fades, counted in scaled time, and the wobble, counted in
// real time so that it shakes during a pause too.

#include "actions/effects/blinks.h"
#include "actions/effects/sprite_fades.h"
#include "actions/effects/transform_shake.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/ui_fixture.h"

#include <functional>

namespace {

using namespace engine;
using namespace effects;

// RunTo steps until the world clock reaches the given time, so it does nothing for a time already
// past. The 1e-6 keeps rounding in the summed 0.01 steps from adding a frame. It ends only if the
// clock advances, so the pause tests count frames instead.
class SpriteEffects : public test::UiFixture {
protected:
    // Steps to `seconds` after the object's first frame, in steps of 1/100 s.
    void RunTo(double seconds) {
        while (world.clock().time < seconds - 1e-6) Frame(0.01);
    }
    SpriteRenderer& Sprite(Color color = Color::White()) {
        auto& sprite = world.CreateObject("sprite").Add<SpriteRenderer>();
        sprite.color = color;
        return sprite;
    }
};

TEST_F(SpriteEffects, FadesFollowTheirCurvesAndKeepTheColour) {
    struct Case {
        const char* name;
        std::function<void(Object&)> add;
        float startAlpha;
        // Times must ascend within a case, since RunTo cannot go back.
        std::vector<std::pair<double, float>> alphas;  // at a time since the start
    };
    const Case cases[] = {
        {"in after a delay, from the alpha it had",
         [](Object& o) {
             // After 1 s of delay come 0.5 s of fade: at 1.25 s the alpha is 0.25 / 0.5 = 0.5.
             auto& fade = o.Add<SpriteFadeIn>();
             fade.timeDelay = 1;
             fade.duration = 0.5f;
         },
         0,
         {{0.5, 0}, {1.0, 0}, {1.25, 0.5f}, {1.5, 1}, {3, 1}}},
        {"in from half", [](Object& o) { o.Add<SpriteFadeIn>(); }, 0.5f, {{0.25, 0.75f}, {0.5, 1}}},
        {"out ends at exactly 0",
         [](Object& o) {
             // The fade runs from 0.2 to 0.7 s: at 0.45 s half of it is over and the alpha is 1 -
             // 0.25 / 0.5 = 0.5.
             auto& fade = o.Add<SpriteFadeOut>();
             fade.timeDelay = 0.2f;
         },
         1,
         {{0.2, 1}, {0.45, 0.5f}, {0.7, 0}, {2, 0}}},
        {"out again and again",
         [](Object& o) { o.Add<SpriteFadeOutRepeat>(); },
         1,
         {{0.25, 0.5f}, {0.49, 0.02f}, {0.51, 0.98f}, {0.88, 0.24f}}},
        {"up and down between 0 and 1",
         [](Object& o) { o.Add<SpriteFadeRange>(); },
         1,
         {{0.01, 0.02f}, {0.25, 0.5f}, {0.49, 0.98f}, {0.75, 0.5f}, {1.01, 0.02f}}},
        {"between its own bounds",
         [](Object& o) {
             // One way takes 1 s: at 0.5 s the alpha is 0.4 + 0.4 * 0.5 = 0.6 going up, at 1.75 s
             // it is 0.8 - 0.4 * 0.75 = 0.5 coming down.
             auto& fade = o.Add<SpriteFadeRange>();
             fade.rangeMin = 0.4f;
             fade.rangeMax = 0.8f;
             fade.onceDuration = 1;
         },
         1,
         {{0.5, 0.6f}, {1.5, 0.6f}, {1.75, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Case times are absolute clock times; without the reset, RunTo would return at once for
        // times the previous case had passed.
        world.clock().time = 0;
        auto& sprite = Sprite({1, 0.5f, 0.25f, c.startAlpha});
        c.add(sprite.object());
        Frame(0);  // its first frame: the start
        for (auto [at, alpha] : c.alphas) {
            RunTo(at);
            EXPECT_NEAR(sprite.color.a, alpha, 1e-3) << "at " << at;
        }
        EXPECT_EQ(sprite.color.WithAlpha(1), Color({1, 0.5f, 0.25f, 1})) << "red, green and blue kept";
        world.DestroyNow(sprite.object());
    }
}

TEST_F(SpriteEffects, AFadeStandsStillDuringAPause) {
    auto& sprite = Sprite();
    sprite.object().Add<SpriteFadeOut>();
    Frame(0);
    RunTo(0.25);
    world.clock().timeScale = 0;
    // These 50 frames of 0.01 s would finish the fade if it counted real time.
    for (int i = 0; i < 50; ++i) Frame(0.01);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-3);
}

TEST_F(SpriteEffects, ASpriteBlinksWhiteAfterItsDelayAndStartsOverWhenShownAgain) {
    auto& sprite = Sprite({1, 0, 0, 0.3f});
    sprite.object().SetActive(false);  // set up before it shows, as a template does
    auto& blink = sprite.object().Add<SpriteBlink>();
    // Shown from 0 s, it waits until 0.5, is white until 0.6, transparent until 0.8 and then white
    // again: interval is counted from the end of showTime, not from its start.
    blink.interval = 0.2f;
    blink.showTime = 0.1f;
    blink.delayTime = 0.5f;
    sprite.object().SetActive(true);
    auto alphaAt = [&](double t) {
        RunTo(t);
        return sprite.color.a;
    };
    EXPECT_FLOAT_EQ(alphaAt(0.45), 0.3f) << "untouched during the delay";
    EXPECT_FLOAT_EQ(alphaAt(0.55), 1);
    EXPECT_EQ(sprite.color, Color::White()) << "opaque white";
    EXPECT_FLOAT_EQ(alphaAt(0.65), 0) << "after showTime";
    EXPECT_FLOAT_EQ(alphaAt(0.85), 1) << "after interval";

    sprite.object().SetActive(false);
    // Left running, it would have gone transparent at 0.9 s; the alpha of 1 shows that hiding
    // stopped it.
    RunTo(0.95);
    EXPECT_FLOAT_EQ(sprite.color.a, 1) << "stopped while hidden";
    sprite.color = {1, 0, 0, 0.3f};
    sprite.object().SetActive(true);
    // Shown again at 0.95 s, it waits until 1.45: at 1.4 it is still untouched, at 1.5 white and
    // at 1.6 transparent.
    EXPECT_FLOAT_EQ(alphaAt(1.4), 0.3f) << "waits its delay again";
    EXPECT_FLOAT_EQ(alphaAt(1.5), 1);
    EXPECT_FLOAT_EQ(alphaAt(1.6), 0);
}

TEST_F(SpriteEffects, AUiGroupBlinksOnAndOff) {
    Object& panel = Box("hint", {0, 0}, {50, 50});
    auto& group = panel.Add<CanvasGroup>();
    panel.Add<UIBlink>();
    EXPECT_FLOAT_EQ(group.alpha, 0) << "at once";
    RunTo(0.3);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    RunTo(0.55);
    EXPECT_FLOAT_EQ(group.alpha, 0);

    Object& label = Box("label", {0, 0}, {50, 50});
    label.Add<UIBlink>();
    EXPECT_FLOAT_EQ(label.Get<Graphic>()->color.a, 0) << "without a group, its graphic";
}

TEST_F(SpriteEffects, AShakeWobblesEverLessInRealTimeThenRestoresAndRemovesItself) {
    Object& pot = world.CreateObject("pot");
    pot.transform().SetLocalPosition({10, 20, 3});
    auto& shake = pot.Add<TransformShake>();
    // The component removes itself, which leaves the plain reference dangling; this Ref turns
    // false instead and is tested before shake is read.
    Ref<TransformShake> alive(&shake);
    world.clock().timeScale = 0;  // a pause does not stop it
    float early = 0, late = 0;
    for (int i = 0; i < 600; ++i) {
        Frame(0.01);
        glm::vec3 p = pot.transform().localPosition();
        float away = glm::length(glm::vec2(p) - glm::vec2(10, 20));
        EXPECT_LE(away, 6.0f + 1e-3f);
        EXPECT_FLOAT_EQ(p.z, 3) << "flat";
        if (i < 100) early = std::max(early, away);
        if (i >= 500) late = std::max(late, away);
    }
    EXPECT_GT(early, 3) << "wide at first";
    // The reach falls by about 1 a second from 6, so after 5 of the 6 s it is down to 1.
    EXPECT_LT(late, 1.01f) << "narrow at the end";
    ASSERT_TRUE(alive);
    EXPECT_NEAR(shake.shakeAmount, 0, 0.02f);
    // An amount near 0 is not yet the end: two more frames take the shake past it, where the exact
    // starting place is restored, not just approached.
    Frame(0.01);
    Frame(0.01);
    EXPECT_EQ(pot.transform().localPosition(), glm::vec3(10, 20, 3));
    EXPECT_FALSE(alive) << "removed once its time is used up";

    auto& again = pot.Add<TransformShake>();
    Frame(0.01);
    pot.SetActive(false);
    EXPECT_EQ(pot.transform().localPosition(), glm::vec3(10, 20, 3)) << "back at once when hidden";
    // With more than 5 s left, it was hiding that restored the place, not the normal end.
    EXPECT_GT(again.duration, 5);
}

}  // namespace
