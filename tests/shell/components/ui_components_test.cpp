/*
 * Drives small screen components (tooltip, opacity fades, button look switch, frame-rate label,
 * Chinese text fixers, tablet letterbox) and reads back what they leave on their objects. The
 * tests build a box or object in the fixture's world, add the component, step time with Frame and
 * then compare sprites, alpha, labels or camera rectangles. Several components take their settings
 * when they are activated, so the order of filling fields and switching an object on matters.
 * Clock scale is changed in two tests to tell game time from real time.
 */
#include "shell/components/alpha_effects.h"
#include "shell/components/image_tips.h"
#include "shell/components/ipad_camera_modifier.h"
#include "shell/components/text_components.h"
#include "shell/components/ui_button_effect.h"

#include "playerdata/localization/localization.h"

#include "actions/action_ticker.h"
#include "engine/render/camera.h"
#include "support/ui_fixture.h"

namespace {

using namespace shell;

class UiComponentsTest : public test::UiFixture {
protected:
    // The ticker object goes into the world before a test body runs. Clear is a static call, so
    // what it empties is not tied to this object and has to be emptied when the fixture goes.
    UiComponentsTest() { world.CreateObject("ticker").Add<actions::ZuvActionBehaviour>(); }
    ~UiComponentsTest() override { actions::ZuvActionBehaviour::Clear(); }

    static std::shared_ptr<engine::Sprite> Picture(glm::vec2 size) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->size = size;
        return sprite;
    }
};

TEST_F(UiComponentsTest, ATooltipSitsTheShiftAwayFromThePointerOnItsAnchorsSide) {
    ImageTips& tips = ImageTips::CreateImageTips(*canvasObject);
    EXPECT_FALSE(tips.object().activeSelf());
    glm::vec2 pointer = ScreenOf(*canvasObject);  // the canvas's centre, local (0, 0)

    tips.SetTooltip(Picture({100, 50}), pointer, 8, 64, 64);  // lower right
    EXPECT_TRUE(tips.object().activeSelf());
    // The position is the picture's centre, so half its size is taken off to find the edges: for
    // 100 by 50, x = 64 + 50 = 114 and y = -64 - 25 = -89.
    glm::vec3 centre = tips.object().rect()->localPosition();
    EXPECT_NEAR(centre.x - 50, 64, 0.01);   // its left edge
    EXPECT_NEAR(centre.y + 25, -64, 0.01);  // its top edge

    // The same shifts of 64 are passed again, but this anchor ignores them, so the centre lands on
    // the pointer itself.
    tips.SetTooltip(Picture({100, 50}), pointer, 9, 64, 64);  // centred on the pointer
    EXPECT_NEAR(tips.object().rect()->localPosition().x, 0, 0.01);
    EXPECT_NEAR(tips.object().rect()->localPosition().y, 0, 0.01);
    tips.HideTooltip();
    EXPECT_FALSE(tips.object().activeSelf());

    // A sign of -1 in x means left of the pointer and 0 means no shift along that axis. Anchor 11
    // gives the same signs as 4.
    EXPECT_EQ(ImageTips::AnchorSigns(3), glm::vec2(-1, 0));
    EXPECT_EQ(ImageTips::AnchorSigns(4), glm::vec2(1, 1));
    EXPECT_EQ(ImageTips::AnchorSigns(11), glm::vec2(1, 1));
}

TEST_F(UiComponentsTest, TheImageFadeRisesToItsTargetThenTakesTouches) {
    engine::Object& box = Box("faded", {0, 0}, {100, 100});
    auto& image = box.Add<engine::Image>();
    // Touches are off before the fade is added, so finding them on afterwards shows that the
    // finished fade switched them on.
    image.raycastTarget = false;
    auto& fade = box.Add<UIImageAlphaEffect>();
    Frame();
    EXPECT_LT(fade.opacity(), 10);
    for (int i = 0; i < 40; ++i) Frame();
    // No target was set on the component, so 128 is its default.
    EXPECT_EQ(fade.opacity(), 128);
    EXPECT_TRUE(image.raycastTarget);

    // The fade can be started again after it has finished; it ends on the second argument, 0, and
    // not on 255.
    fade.StartFade(0.2f, 0, 255);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(fade.opacity(), 0) << "faded from where it stood, not from the new start value";
    EXPECT_FALSE(fade.isExuteInPrefab);
}

TEST_F(UiComponentsTest, TheMaterialFadeIsLinearInScaledTimeAndHolds) {
    engine::Object& box = Box("lit", {0, 0}, {100, 100});
    auto& image = box.Add<engine::Image>();
    image.material = engine::Material::Make("ui/default");
    auto& fade = box.Add<UIVertexLitAlphaEffect>();
    fade.mainColorTo = 255;
    fade.time = 0.5f;
    // Switching the box off and on starts the fade afresh, now with the target and duration set
    // above.
    box.SetActive(false);
    box.SetActive(true);
    // A quarter second of a half-second fade gives 0.25 / 0.5 = 0.5.
    Frame(0.25);
    EXPECT_NEAR(fade.alpha(), 0.5, 0.01);
    // With the scale at 0 the next frame adds no game time, so alpha has to stay at 0.5.
    world.clock().timeScale = 0;
    Frame(0.25);
    EXPECT_NEAR(fade.alpha(), 0.5, 0.01);
    world.clock().timeScale = 1;
    // The first of these frames completes the half second; the second runs past the end to show
    // that alpha stays at 1 and does not overshoot.
    Frame(0.25);
    Frame(0.25);
    EXPECT_FLOAT_EQ(fade.alpha(), 1);
    EXPECT_FLOAT_EQ(image.material->vectors.at("_Color").a, 1);
}

TEST_F(UiComponentsTest, TheButtonLookSwitchRestoresTheLookOfItsActivation) {
    engine::Object& box = Box("tab", {0, 0}, {100, 100});
    auto& image = box.Add<engine::Image>();
    box.Add<engine::Button>();
    auto own = Picture({10, 10});
    image.sprite = own;
    engine::Object& glow = world.CreateObject("glow", &box, true);
    auto& effect = box.Add<UIButtonEffect>();
    effect.EffectGameObj.Reset(&glow);
    effect.ImgNormal = Picture({20, 20});
    effect.ImgPressed = Picture({30, 30});

    // Switching off has no saved look to put back yet, so the sprite is left alone, while the glow
    // is still hidden.
    effect.SetActive(false);  // never activated: the look stays
    EXPECT_EQ(image.sprite, own);
    EXPECT_FALSE(glow.activeSelf());

    effect.SetActive(true);
    EXPECT_EQ(image.sprite, effect.ImgNormal);
    // Activation also fills in the pressed sprite, although the image does not show it until the
    // button is held down.
    EXPECT_EQ(effect.stateSprites.pressed, effect.ImgPressed);
    EXPECT_TRUE(glow.activeSelf());
    Down(ScreenOf(box));
    Frame();
    EXPECT_EQ(image.sprite, effect.ImgPressed);
    Up(ScreenOf(box));
    Frame();
    EXPECT_EQ(image.sprite, effect.ImgNormal);

    // The sprite has been through normal and pressed by now; what returns is the one the image had
    // when the effect was activated.
    effect.SetActive(false);
    EXPECT_EQ(image.sprite, own);
    EXPECT_FALSE(glow.activeSelf());
}

TEST_F(UiComponentsTest, TheFrameRateReadOutSettlesOnASteadyRate) {
    auto& fps = world.CreateObject("fps").Add<FPSDisplay>();
    // 200 frames of 1/30 s are about 6.7 seconds, which gives the reading time to settle before it
    // is compared.
    for (int i = 0; i < 200; ++i) Frame(1.0 / 30);
    EXPECT_EQ(fps.label(), "FPS:30");
    world.clock().timeScale = 0;  // real time: a pause changes nothing
    for (int i = 0; i < 10; ++i) Frame(1.0 / 30);
    EXPECT_EQ(fps.label(), "FPS:30");
}

// The Chinese text fixers decide once, by the language when they are made.
TEST_F(UiComponentsTest, ChineseTextIsSpacedOutAndTraditionalChineseLosesBold) {
    struct Case {
        const char* language;
        float spacing;
        engine::FontStyle style;
    };
    // Both Chinese variants get the spacing, traditional Chinese alone loses bold, and Japanese
    // stands for the languages left untouched.
    for (Case c : {Case{"zh-Hans", 6, engine::FontStyle::Bold}, Case{"zh-Hant", 6, engine::FontStyle::Normal},
                   Case{"ja", 0, engine::FontStyle::Bold}}) {
        playerdata::Localization texts({{"en", {}}, {"zh-Hans", {}}, {"zh-Hant", {}}, {"ja", {}}},
                                       c.language);
        // The language has to be active before the label's components start, because they look at
        // it once.
        texts.MakeActive();
        engine::Object& label = world.CreateObject(c.language, nullptr, true);
        auto& text = label.Add<engine::Text>();
        text.fontStyle = engine::FontStyle::Bold;
        // The label is off while the components are added, so that space can still be set before
        // they act on it.
        label.SetActive(false);
        label.Add<ChineseLetterSpaceing>().space = 6;
        label.Add<ChineseTwForceNormal>();
        label.SetActive(true);  // both are made now, with their fields set
        EXPECT_EQ(text.letterSpacing, c.spacing) << c.language;
        EXPECT_EQ(text.fontStyle, c.style) << c.language;
    }
}

TEST_F(UiComponentsTest, OnATabletEveryDrawingCameraIsLetterboxedAboveBlackBars) {
    auto& scene = world.CreateObject("scene");
    auto& camera = world.CreateObject("camera").Add<engine::Camera>();
    auto& modifier = scene.Add<IpadCameraModifier>();
    // The picture keeps three quarters of the height, with a bar of 0.125 above and below. On a
    // 4:3 screen that leaves (4/3) / 0.75 = 16/9, the aspect expected below.
    modifier._cameraRect = {0, 0.125f, 1, 0.75f};
    modifier.CreateFullScreenCamera();
    Frame();
    EXPECT_EQ(camera.rect, glm::vec4(0, 0, 1, 1)) << "not a tablet: nothing changes";

    modifier._isIpad = true;
    Frame();
    EXPECT_EQ(camera.rect, modifier._cameraRect);
    EXPECT_FLOAT_EQ(camera.aspect, 16.0f / 9.0f);
    engine::Object* bars = scene.Find("FullScreenCamera");
    ASSERT_NE(bars, nullptr);
    auto* barsCamera = bars->Get<engine::Camera>();
    // An empty culling mask draws no objects, so this camera contributes nothing but its
    // background.
    EXPECT_EQ(barsCamera->cullingMask, 0);
    EXPECT_EQ(barsCamera->rect, glm::vec4(0, 0, 1, 1)) << "the bars cover the whole screen";
    // The bars camera has to come first in the drawing order; drawn later, it would cover the
    // game's picture.
    EXPECT_EQ(engine::Camera::SortedCameras(world).front(), barsCamera);
}

}  // namespace
