/*
 * Checks components that clip particles to a mask, filter typed characters, and notice or forward
 * presses in the UI. The clipping test draws red quads below a mask on a canvas and compares the
 * rectangle in the material with the pixels on screen. The input test asks the fields directly
 * whether they take a character. The pointer tests press and release at points of the UI fixture,
 * where the time given to each frame decides which releases belong together.
 */
#include "actions/effects/click_behaviour.h"
#include "actions/effects/input_field_ex.h"
#include "actions/effects/no_block_pointer.h"
#include "actions/effects/particle_clip_masks.h"
#include "actions/effects/shader_sources.h"

#include "engine/render/camera.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/ui_fixture.h"

namespace {

using namespace engine;

class ParticleClipTest : public test::DrawTest {
protected:
    ParticleClipTest() {
        auto& camera = world.CreateObject("camera").Add<Camera>();
        camera.orthographicSize = 50;  // one unit to a pixel on the 200 x 100 screen
        Object& canvasObject = world.CreateObject("canvas", nullptr, true);
        canvasObject.Add<Canvas>();
        mask = &world.CreateObject("mask", &canvasObject, true);
        // With a size delta of 0 the mask is exactly as large as its anchors say, so a change of
        // anchors alone resizes it.
        mask->rect()->SetAnchors({0.5f, 0}, {1, 1});  // the right half of the screen
        mask->rect()->SetSizeDelta({0, 0});
    }
    // A red quad over the whole view, drawn by the camera.
    MeshRenderer& Quad(std::shared_ptr<Material> material) {
        // Created below the mask, which is where the mask looks for particles to clip.
        auto& mesh = world.CreateObject("sparks", mask).Add<MeshRenderer>();
        mesh.mesh.vertices = {{{-100, -50, 0}}, {{-100, 50, 0}}, {{100, 50, 0}}, {{100, -50, 0}}};
        mesh.mesh.indices = {0, 1, 2, 0, 2, 3};
        mesh.color = {1, 0, 0, 1};
        mesh.material = std::move(material);
        return mesh;
    }
    Object* mask = nullptr;
};

TEST_F(ParticleClipTest, MaskClipsClippableParticlesToItsScreenRectangle) {
    auto clippable = Material::Make(test::LoadEffectShader("particle_clip"));
    // The keyword is the one difference between the two materials, so it alone decides which quad
    // gets a rectangle.
    clippable->keywords.insert(effects::kClippableKeyword);
    auto plain = Material::Make(test::LoadEffectShader("particle_clip"));
    MeshRenderer& clipped = Quad(clippable);
    MeshRenderer& untouched = Quad(plain);
    // It fills the whole view in the same red, so drawing it would hide that the other quad is
    // clipped.
    untouched.SetEnabled(false);
    mask->Add<effects::RectMask2dEx>();
    DrawFrame();
    Keep("particle_clip");

    ASSERT_NE(clipped.material, clippable) << "works on its own copy";
    // The rectangle holds left, bottom, right and top on a screen that runs from -1 to 1, so the
    // right half is (0, -1, 1, 1).
    glm::vec4 clip = clipped.material->vectors.at("_ClipRect");
    EXPECT_NEAR(clip.x, 0, 1e-4);
    EXPECT_NEAR(clip.y, -1, 1e-4);
    EXPECT_NEAR(clip.z, 1, 1e-4);
    EXPECT_NEAR(clip.w, 1, 1e-4);
    EXPECT_EQ(untouched.material, plain) << "a material without the keyword is left alone";
    // Black is the background, as nothing else is drawn there.
    EXPECT_EQ(Pixel(50, 50), 0x000000ffu) << "clipped on the left";
    EXPECT_EQ(Pixel(150, 50), 0xff0000ffu);

    // The left edge moves from the middle to -1 without the mask being added again.
    mask->rect()->SetAnchors({0, 0}, {1, 1});  // a new size pushes a new rectangle
    DrawFrame();
    EXPECT_NEAR(clipped.material->vectors.at("_ClipRect").x, -1, 1e-4);
    EXPECT_EQ(Pixel(50, 50), 0xff0000ffu);

    Object& loose = world.CreateObject("loose");
    EXPECT_EQ(effects::ScreenClipRect(loose), glm::vec4(-1, -1, 1, 1))
        << "outside a canvas: the whole screen";
}

TEST(InputFieldExTest, RefusesCharactersOutsideTheBasicPlane) {
    World world;
    auto& field = world.CreateObject("name", nullptr, true).Add<effects::InputFieldEx>();
    // Validate() gives the character back when it is accepted and 0 when it is refused.
    for (char32_t c : {U'a', U'7', U'中', U'é'}) EXPECT_EQ(field.Validate(U"", 0, c), c);
    // The first two lie above U+FFFF. The last is half of a surrogate pair, which is refused as
    // well although its value is below that limit.
    for (char32_t c : {U'\U0001F600', U'\U0001F35C', char32_t(0xD83D)})
        EXPECT_EQ(field.Validate(U"", 0, c), 0u);

    auto& plain = world.CreateObject("plain", nullptr, true).Add<InputField>();
    plain.characterValidation = CharacterValidation::Integer;
    // Set before the filter is added, because the filter has to keep the validator it finds and
    // ask it too.
    plain.validator = [](std::u32string_view, size_t, char32_t c) -> char32_t { return c == U'3' ? 0 : c; };
    effects::InputFieldEx::AddEmojiFilter(plain);
    EXPECT_EQ(plain.Validate(U"", 0, U'3'), 0u) << "the validator before the filter still refuses";
    EXPECT_EQ(plain.Validate(U"", 0, U'4'), U'4');
    EXPECT_EQ(plain.Validate(U"", 0, U'\U0001F600'), 0u);
}

// Records what a pass-through area notices.
class PointerLog : public effects::NoBlockPointerHandler {
    COMPONENT(PointerLog, effects::NoBlockPointerHandler)
public:
    // Every call adds its word, so the string shows the order of the events as well as their
    // number.
    std::string seen;

protected:
    void OnNoBlockPointerDown() override { seen += "down "; }
    void OnNoBlockPointerMove() override { seen += "move "; }
    void OnNoBlockPointerUp() override { seen += "up "; }
};
DEFINE_COMPONENT(PointerLog);

class NoBlockTest : public test::UiFixture {};

TEST_F(NoBlockTest, AreaNoticesPressesWithoutTakingThemFromTheButtonBeneath) {
    Object& buttonObject = Box("button", {0, 0}, {200, 100});
    auto& button = buttonObject.Add<Button>();
    int clicks = 0;
    auto connection = button.onClick.Connect([&] { ++clicks; });
    // Larger than the button and created after it, so it covers the point where the button is
    // pressed.
    auto& area = Box("area", {0, 0}, {400, 400}).Add<PointerLog>();
    Frame();
    Down(ScreenOf(buttonObject));
    Frame();
    // A second frame with the pointer held down is what brings the single move.
    Frame();
    Up(ScreenOf(buttonObject));
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(area.seen, "down move up ");

    // The area reaches 200 units from its middle, so a press 500 away must leave the record as it
    // was.
    Down(ScreenOf(buttonObject, {500, 0}));  // outside the area
    Frame();
    Up(ScreenOf(buttonObject, {500, 0}));
    Frame();
    EXPECT_EQ(area.seen, "down move up ");
}

TEST_F(NoBlockTest, RepeatedReleasesRaiseTheClickListener) {
    Object& o = Box("secret", {0, 0}, {100, 100});
    auto& handler = o.Add<effects::NoBlockClickHandler>();
    int raised = 0;
    auto connection = handler.clickListener.Connect([&] { ++raised; });
    Frame(1);
    // Each release takes two frames of 0.25 s, so releases follow each other 0.5 s apart, within
    // the 0.8 s that keep a count alive.
    auto release = [&] {
        Down(ScreenOf(o));
        Frame(0.25);
        Up(ScreenOf(o));
        Frame(0.25);
    };
    release();
    EXPECT_EQ(raised, 0);
    release();
    EXPECT_EQ(raised, 1) << "the second release within 0.8 s";
    release();
    // The count begins again once the listener has been raised. Otherwise the third release would
    // raise it too, as it also comes 0.5 s after the one before.
    EXPECT_EQ(raised, 1) << "the third starts a new count";
    release();
    EXPECT_EQ(raised, 2);

    // The count needed is read at the release, so it can be changed on a running handler.
    handler.clickTimes = 0;
    release();
    EXPECT_EQ(raised, 3) << "with 0 every release counts";
}

TEST_F(NoBlockTest, QuickTapsBetweenTwoFramesCount) {
    auto& area = Box("area", {0, 0}, {400, 400}).Add<PointerLog>();
    auto& handler = area.object().Add<effects::NoBlockClickHandler>();
    int raised = 0;
    auto connection = handler.clickListener.Connect([&] { ++raised; });
    Frame(1);
    for (int tap = 0; tap < 2; ++tap) {
        // Both events arrive before the next frame. A check of the pointer's state once a frame
        // would find it up each time and miss the tap.
        Down(ScreenOf(area.object()));
        Up(ScreenOf(area.object()));
        Frame(0.1);
    }
    // No move appears, because the pointer is never held over a frame.
    EXPECT_EQ(area.seen, "down up down up ");
    EXPECT_EQ(raised, 1) << "a quick double tap opens what a slow one opens";
}

TEST_F(NoBlockTest, ClickForwarderCallsItsCallbacksAndGoesWithTheLast) {
    Object& o = Box("stall", {0, 0}, {100, 100});
    std::vector<std::string> calls;
    int first = effects::ClickBehaviour::RegisterEventListener(
        o, [&](Object& clicked, PointerEvent&) { calls.push_back("first " + clicked.name()); });
    // The second callback joins the component that the first call created, and each gets a number
    // for its own removal.
    int second = effects::ClickBehaviour::RegisterEventListener(
        o, [&](Object&, PointerEvent&) { calls.push_back("second"); });
    EXPECT_EQ(o.GetAll<effects::ClickBehaviour>().size(), 1u);
    Tap(o);
    // One tap calls both, in the order in which they were registered.
    EXPECT_EQ(calls, (std::vector<std::string>{"first stall", "second"}));

    effects::ClickBehaviour::UnRegisterEventListener(o, first);
    // One callback is left, so the component has to stay.
    EXPECT_NE(o.Get<effects::ClickBehaviour>(), nullptr);
    effects::ClickBehaviour::UnRegisterEventListener(o, second);
    EXPECT_EQ(o.Get<effects::ClickBehaviour>(), nullptr);
    effects::ClickBehaviour::UnRegisterEventListener(o, second);  // nothing left to remove
}

}  // namespace
