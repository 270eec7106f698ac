/*
 * Checks fades, touch bending, tilting, picture fitting, table lookups and small switches by
 * running frames and reading the objects back. Time moves in fixed steps, so each expected value
 * follows from the number of frames run. Where a component may destroy its object, a Ref taken
 * beforehand tells whether it is gone. Touches and clicks come either from moved colliders or from
 * the UI fixture's pointer.
 */
#include "actions/effects/data_tables.h"
#include "actions/effects/hooks.h"
#include "actions/effects/scene_effects.h"
#include "actions/effects/small_components.h"

#include "engine/input/trigger_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/ui_fixture.h"

namespace {

using namespace engine;
using namespace effects;

class SceneComponentsTest : public test::UiFixture {
protected:
    // A step of 0.25 is exact in binary, so four frames make precisely one second and the time
    // limits are hit without rounding drift.
    void Run(int frames, double dt = 0.25) {
        for (int i = 0; i < frames; ++i) Frame(dt);
    }
};

TEST_F(SceneComponentsTest, FadeOutWaitsFadesEveryMaterialAndRemovesTheObject) {
    Object& effect = world.CreateObject("smoke");
    auto& tinted = world.CreateObject("puff", &effect).Add<MeshRenderer>();
    auto shared = Material::Make("shaders/effect_alpha_blend");
    shared->vectors["_TintColor"] = {1, 0.5f, 0, 1};
    // Given to the renderer directly and kept here too, so the test can tell later whether the
    // fade worked on a copy.
    tinted.material = shared;
    auto& plain = world.CreateObject("glow", &effect).Add<MeshRenderer>();
    auto& fade = effect.Add<RenderFadeout>();
    fade.fadeTime = 2;
    fade.delayTime = 1;
    fade.isAutoDestroy = true;
    Ref<Object> alive = &effect;

    // The timeline is 1 s of delay and 2 s of fading: alpha 1 after 4 frames, 0.5 after 8, and the
    // end reached after 12. The object is removed in frame 13.
    Run(4);
    EXPECT_FLOAT_EQ(tinted.material->vectors.at("_TintColor").a, 1) << "full alpha during the delay";
    Run(4);
    EXPECT_FLOAT_EQ(tinted.material->vectors.at("_TintColor").a, 0.5f);
    EXPECT_FLOAT_EQ(tinted.material->vectors.at("_TintColor").g, 0.5f) << "only alpha changes";
    EXPECT_FLOAT_EQ(plain.material->vectors.at("_Color").a, 0.5f) << "without a tint, the main colour";
    EXPECT_FLOAT_EQ(shared->vectors.at("_TintColor").a, 1) << "the shared asset keeps its look";
    Run(4);
    EXPECT_TRUE(alive);
    Run(1);
    EXPECT_FALSE(alive) << "gone in the first frame after 3 s";
}

TEST_F(SceneComponentsTest, PlantBendsOnceAndSpringsBackAfterTheToucherLeft) {
    // Delivers the enter and leave messages between the colliders, so it has to live as long as
    // the test.
    TriggerSystem triggers(world);
    auto plainLook = Material::Make("plant");
    auto bentLook = Material::Make("plant_bent");
    Object& plant = world.CreateObject("grass");
    plant.Add<MeshRenderer>();
    plant.Add<BoxCollider2D>().isTrigger = true;
    auto& blend = plant.Add<TouchBlend>();
    blend.simpleBendingMaterial = plainLook;
    blend.touchBendingMaterial = bentLook;
    blend.maxForce = 0.1f;
    Object& hand = world.CreateObject("hand");
    // Far out of reach, so the plant starts untouched and the first frame can show its plain look.
    hand.transform().SetLocalPosition({1000, 0, 0});
    hand.Add<BoxCollider2D>();
    hand.Add<TouchListener>();
    Frame();
    auto* renderer = plant.Get<MeshRenderer>();
    EXPECT_EQ(renderer->material, plainLook);

    hand.transform().SetLocalPosition({0, 0, 0});
    Run(2);
    ASSERT_TRUE(blend.touched);
    EXPECT_EQ(renderer->material->shader, "plant_bent");
    EXPECT_NE(renderer->material, bentLook) << "bends its own copy";
    // The bending force is kept in z. It has already dropped below maxForce after two steps, which
    // shows the swing dying down.
    float force = renderer->material->vectors.at("_TouchParam").z;
    EXPECT_LT(force, 0.1f);

    // Leaving and touching again during the swing must neither restart it nor make another
    // material, so the same copy is expected.
    auto bentCopy = renderer->material;
    hand.transform().SetLocalPosition({1000, 0, 0});
    Frame();
    hand.transform().SetLocalPosition({0, 0, 0});  // a second touch while still bending
    Frame();
    EXPECT_EQ(renderer->material, bentCopy);
    hand.transform().SetLocalPosition({1000, 0, 0});
    // Three seconds without a touch let the swing run out, after which the plain material itself
    // is put back.
    Run(12);
    EXPECT_FALSE(blend.touched);
    EXPECT_EQ(renderer->material, plainLook);
}

TEST_F(SceneComponentsTest, LoadingSceneTiltsWithADragWithinItsLimits) {
    Object& scene = world.CreateObject("scene");
    auto& control = world.CreateObject("loading").Add<LodingSceneControl>();
    control.ObjScene = &scene;
    Frame();
    Down({300, 300});
    Frame();
    MoveTo({500, 300});
    Frame();
    // 200 pixels give 10 degrees, or 0.05 degrees per pixel, so 400 pixels reach the limit of 20.
    EXPECT_NEAR(scene.transform().localEulerAngles().y, 10, 1e-3);
    MoveTo({700, 300});
    Frame();
    EXPECT_NEAR(scene.transform().localEulerAngles().y, 20, 1e-3);
    MoveTo({1300, 300});
    Frame();
    EXPECT_NEAR(scene.transform().localEulerAngles().y, 20, 1e-3) << "at most 20 degrees";
    // The tilt follows the offset from the press at (300, 300). Back at x = 300 the y angle
    // returns to 0, and 200 pixels down give 10 degrees about x.
    MoveTo({300, 500});
    Frame();
    EXPECT_NEAR(scene.transform().localEulerAngles().x, 10, 1e-3);
    EXPECT_NEAR(scene.transform().localEulerAngles().y, 0, 1e-3);
    Up({300, 500});
    Frame();
    // Angles above 180 count as negative before they are limited: 350 becomes -10, while 190
    // becomes -170 and is cut to -20.
    EXPECT_EQ(control.Limit({350, 190, 0}), glm::vec3(-10, -20, 0));

    Ref<Object> kept = &scene;
    world.Destroy(control.object());
    Frame();
    EXPECT_FALSE(kept) << "closing the loading scene takes its scene with it";
}

TEST_F(SceneComponentsTest, AspectFixCoversItsParent) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {200, 100};
    struct Case {
        glm::vec2 parent, min, max;
    };
    // The sprite is twice as wide as high. To cover 100 x 100 it needs 200 x 100, which spills 50
    // over each side; to cover 400 x 100 it needs 400 x 200, with 50 above and below.
    for (Case c : {Case{{100, 100}, {-50, 0}, {50, 0}}, Case{{400, 100}, {0, -50}, {0, 50}}}) {
        Object& parent = Box("frame", {0, 0}, c.parent, nullptr, false);
        Object& picture = world.CreateObject("bg", &parent, true);
        picture.Add<Image>().sprite = sprite;
        picture.Add<ImageAspectFix>();
        // Read before any frame, so the fit is made when the component is added; the sprite has to
        // be set by then.
        EXPECT_EQ(picture.rect()->offsetMin(), c.min);
        EXPECT_EQ(picture.rect()->offsetMax(), c.max);
        parent.rect()->SetSizeDelta(c.parent * 2.0f);
        Frame();
        EXPECT_EQ(picture.rect()->offsetMax(), c.max * 2.0f) << "follows a new parent size";
    }
}

TEST(ScriptableTableTest, ReadsCellsByNumberOrNameAndEmptyWhereMissing) {
    ScriptableTable table;
    table.head = {"id", "price", "name"};
    table.data.resize(1);
    table.data[0].param = {"7", "2.5", "bun"};
    // Ties the rows to the column names in `head`. Lookups by name depend on it, as the loose row
    // below shows.
    table.Link();
    const auto& row = table.data[0];
    EXPECT_EQ(row["name"], "bun");
    EXPECT_EQ(row.GetInt("id"), 7);
    EXPECT_FLOAT_EQ(row.GetFloat(1), 2.5f);
    EXPECT_EQ(row.GetInt(0), 7);
    EXPECT_FLOAT_EQ(row.GetFloat("price"), 2.5f);
    EXPECT_EQ(row.GetString("colour"), "");
    EXPECT_EQ(row.GetInt("colour"), 0);
    // Numbers outside 0 to 2 give an empty text, the same answer as an unknown column.
    EXPECT_EQ(row.GetString(-1), "");
    EXPECT_EQ(row.GetString(3), "");
    EXPECT_EQ(row.GetInt("name"), 0) << "not a number";
    ScriptableTableItem loose;
    loose.param = {"1"};
    EXPECT_EQ(loose.GetString("id"), "") << "a row without its table has no names";
    // Nothing is checked about these two calls except that they return.
    AnalyticsEvent::Post("L101__Start");
    LOGHelper::LogError("ignored");
}

TEST_F(SceneComponentsTest, PlatformSwitchAndRenderQueue) {
    Object& android = world.CreateObject("android_only");
    auto& platform = world.CreateObject("switch").Add<PlatformEnabled>();
    platform.target = &android;
    Object& effect = world.CreateObject("effect");
    auto& mesh = world.CreateObject("mesh", &effect).Add<MeshRenderer>();
    effect.Add<SetRenderQueue>().m_queue = 2401;
    Frame();
    EXPECT_FALSE(android.activeSelf());
    // The queue is set on the parent and has to reach the renderer on its child.
    EXPECT_EQ(mesh.renderQueue(), 2401);
}

TEST_F(SceneComponentsTest, FadeoutCallRestartsTheFadeAndTheLoadingSceneShowsAndCloses) {
    Object& effect = world.CreateObject("smoke");
    auto& mesh = world.CreateObject("puff", &effect).Add<MeshRenderer>();
    auto& fade = effect.Add<RenderFadeout>();
    Frame();
    // Looks the material up anew on each call, since the fade may swap it for a copy. A material
    // with no "_Color" yet counts as fully opaque.
    auto alpha = [&] {
        auto colour = mesh.material->vectors.find("_Color");
        return colour == mesh.material->vectors.end() ? 1.0f : colour->second.a;
    };
    // One second of fading after half a second of waiting: two steps use up the delay, and two
    // more reach the middle of the fade.
    fade.Fadeout(1, 0.5f);
    Run(2);
    EXPECT_FLOAT_EQ(alpha(), 1) << "still waiting";
    Run(2);
    EXPECT_FLOAT_EQ(alpha(), 0.5f);

    Object& scene = world.CreateObject("scene");
    scene.SetActive(false);
    auto& control = world.CreateObject("loading").Add<LodingSceneControl>();
    control.ObjScene = &scene;
    control.ShowScene();
    EXPECT_TRUE(scene.activeSelf());
    // Both are taken before closing, because CloseScene removes the scene and the control's own
    // object; `control` must not be used after the next frame.
    Ref<Object> kept = &scene, own = &control.object();
    control.CloseScene();
    Frame();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(own);
}

}  // namespace
