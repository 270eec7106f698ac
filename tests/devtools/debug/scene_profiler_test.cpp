// The scene profiler's measurements, drawn offscreen: what they cost is
// the machine's affair, but afterwards the scene must be exactly as it was.

#include "devtools/debug/scene_profiler.h"

#include "engine/render/draw_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

namespace SceneProfiler = devtools::SceneProfiler;

// Three images on one canvas and three sprites outside it, so that a test can choose some, disable
// others beforehand and see that both kinds come back as they were.
class Profiling : public test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        camera = &world.CreateObject("camera").Add<engine::Camera>();
        engine::Object& ui = world.CreateObject("ui", nullptr, true);
        canvas = &ui.Add<engine::Canvas>();
        for (int i = 0; i < 3; ++i) {
            engine::Object& o = world.CreateObject("image", &ui, true);
            o.rect()->SetSizeDelta({40, 40});
            images.push_back(&o.Add<engine::Image>());
            auto& sprite = world.CreateObject("sprite").Add<engine::SpriteRenderer>();
            sprite.sprite = test::SolidSprite(0xff0000ff, {30, 30});
            sprites.push_back(&sprite);
        }
        texture = engine::RenderTexture::Create(200, 100);
        world.Step(1.0 / 60);
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<engine::Image*> images;
    std::vector<engine::SpriteRenderer*> sprites;
    std::shared_ptr<engine::RenderTexture> texture;
};

TEST_F(Profiling, AfterAUiDumpEveryComponentHasItsOwnStateAndTheCameraItsOwnTarget) {
    // One chosen image and one sprite that was not chosen start out disabled, so a restore that
    // enabled everything would fail on either.
    images[2]->SetEnabled(false);
    sprites[1]->SetEnabled(false);
    auto own = engine::RenderTexture::Create(50, 50);
    camera->targetTexture = own;
    // The canvas draws through the camera whose target is already taken, so the dump must hand the
    // camera its own texture back and not null.
    canvas->camera.Reset(camera);

    float seconds = SceneProfiler::dumpUI(world, {images[0], images[2]}, *texture, 5);
    // The time depends on the machine, so it is checked for being a number and no more.
    EXPECT_TRUE(std::isfinite(seconds));
    EXPECT_TRUE(images[0]->enabled());
    EXPECT_FALSE(images[2]->enabled()) << "disabled before, disabled after";
    EXPECT_TRUE(sprites[0]->enabled());
    EXPECT_FALSE(sprites[1]->enabled());
    EXPECT_EQ(camera->targetTexture, own) << "the camera keeps its own texture";
    EXPECT_TRUE(canvas->enabled());
}

TEST_F(Profiling, AfterARenderDumpTheCanvasesAndRenderersHaveTheirOwnStateAndNoTargetIsLeft) {
    sprites[2]->SetEnabled(false);
    // A canvas that was off must stay off, and sprite 1, which was not chosen, must be on again
    // after the measurement.
    canvas->SetEnabled(false);
    float seconds = SceneProfiler::dumpRender(world, {sprites[0]}, *texture, 5);
    EXPECT_TRUE(std::isfinite(seconds));
    EXPECT_FALSE(canvas->enabled());
    EXPECT_TRUE(sprites[0]->enabled());
    EXPECT_TRUE(sprites[1]->enabled());
    EXPECT_FALSE(sprites[2]->enabled());
    EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(Profiling, NothingChosenOrNothingSeenCostsNothing) {
    EXPECT_EQ(SceneProfiler::dumpUI(world, {}, *texture, 5), 0);
    EXPECT_EQ(SceneProfiler::dumpRender(world, {}, *texture, 5), 0);
    // Layer 7 is bit 128 and the mask is 1, so the camera sees none of the chosen renderers and
    // the cost is exactly 0, not merely small.
    sprites[0]->object().SetLayer(7);
    camera->cullingMask = 1;  // layer 0 only
    EXPECT_EQ(SceneProfiler::dumpRender(world, {sprites[0]}, *texture, 5), 0);

    std::vector<float> results;
    SceneProfiler::dumpUIs(world, {{images[0]}, {}, {images[1]}}, *texture, 2, results);
    // The empty group keeps its place with a 0, so results line up with the groups by index.
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(results[1], 0);
}

}  // namespace
