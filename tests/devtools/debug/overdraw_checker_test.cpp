// The overdraw view over a small scene built in code: the clones it draws
// with, what it leaves alone, and that switching off or closing the overlay
// gives everything back.

#include "devtools/debug/overdraw_checker.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

namespace {

using devtools::ProfilerItemOverdrawChecker;

// Makes a new material on each call, so two materials of the same queue are still different
// pointers. The tests rely on that when they check that a renderer got its own material back and
// not merely a similar one.
std::shared_ptr<engine::Material> InQueue(int queue) {
    auto material = engine::Material::Make("ui/default");
    material->renderQueue = queue;
    return material;
}

// Two canvases stand side by side: the overlay's, which holds the checker with its toggle and
// label, and the game's, whose image the view is expected to change. The checker must tell them
// apart.
class Overdraw : public testing::Test {
protected:
    Overdraw() {
        engine::Object& overlay = world.CreateObject("overlay", nullptr, true);
        overlay.Add<engine::Canvas>();
        engine::Object& item = world.CreateObject("item", &overlay, true);
        tog = &item.Add<engine::Toggle>();
        label = &world.CreateObject("label", &item, true).Add<engine::Text>();
        label->text = "Overdraw";
        checker = &item.Add<ProfilerItemOverdrawChecker>();
        checker->tog.Reset(tog);
        checker->text.Reset(label);

        engine::Object& game = world.CreateObject("game", nullptr, true);
        game.Add<engine::Canvas>();
        gameImage = &world.CreateObject("image", &game, true).Add<engine::Image>();
        gameImage->material = InQueue(3000);

        camera = &world.CreateObject("camera").Add<engine::Camera>();
        // An unusual clear mode and colour, so that a restore to some default would show up as a
        // failure.
        camera->clear = engine::ClearMode::Nothing;
        camera->clearColor = engine::Color(0.2f, 0.3f, 0.4f, 1);
        // Runs a frame so that the checker has started before a test flips its toggle.
        world.Step(1.0 / 60);
    }
    // Call it before switching the view on: the tests expect the swap for renderers that exist at
    // that moment.
    engine::SpriteRenderer& Renderer(std::shared_ptr<const engine::Material> material) {
        auto& r = world.CreateObject("sprite").Add<engine::SpriteRenderer>();
        r.material = std::move(material);
        return r;
    }

    engine::World world;
    engine::Toggle* tog = nullptr;
    engine::Text* label = nullptr;
    ProfilerItemOverdrawChecker* checker = nullptr;
    engine::Image* gameImage = nullptr;
    engine::Camera* camera = nullptr;
};

// The render material serves as a pattern that is cloned for each queue, so its floats must carry
// over while the queue comes from the renderer's own material. The UI material is assigned as it
// is, hence the pointer comparison for the image.
TEST_F(Overdraw, TheScenesMaterialsGiveTheLookRenderersACopyPerQueueAndTheUITheOneItself) {
    auto look = engine::Material::Make("shaders/overdraw");
    look->floats["_Strength"] = 0.25f;
    auto ui = engine::Material::Make("shaders/overdraw");
    checker->matRender = look;
    checker->matUI = ui;
    auto& a = Renderer(InQueue(2000));
    tog->SetIsOn(true);
    EXPECT_NE(a.material, look);
    EXPECT_EQ(a.material->Float("_Strength"), 0.25f);
    EXPECT_EQ(a.material->renderQueue, 2000);
    EXPECT_EQ(gameImage->material, ui);
}

TEST_F(Overdraw, EachRenderQueueGetsOneCloneAndTheViewCountsTheOwnMaterials) {
    auto opaque = InQueue(2000), clear = InQueue(3000), alsoOpaque = InQueue(2000);
    auto& a = Renderer(opaque);
    auto& b = Renderer(clear);
    auto& c = Renderer(alsoOpaque);
    tog->SetIsOn(true);
    EXPECT_NE(a.material, opaque);
    EXPECT_EQ(a.material->renderQueue, 2000);
    EXPECT_EQ(b.material->renderQueue, 3000);
    EXPECT_NE(a.material, b.material);
    EXPECT_EQ(a.material, c.material) << "the second material of queue 2000 reuses the clone";
    EXPECT_EQ(a.material->blend, engine::BlendMode::Additive);
    // The count is of own materials, not of clones: opaque and alsoOpaque share one clone but
    // count as two, so 3 + 1 = 4.
    EXPECT_EQ(label->text, "Overdraw\n4") << "three renderers' materials and the game image's";
    EXPECT_EQ(camera->clear, engine::ClearMode::SolidColor);
    EXPECT_EQ(camera->clearColor, engine::Color(0, 0, 0, 1));
    EXPECT_NE(gameImage->material, nullptr);
    EXPECT_EQ(label->material, nullptr) << "the overlay's own canvas keeps its look";

    tog->SetIsOn(false);
    EXPECT_EQ(a.material, opaque);
    EXPECT_EQ(b.material, clear);
    EXPECT_EQ(c.material, alsoOpaque);
    EXPECT_EQ(gameImage->material->renderQueue, 3000);
    EXPECT_EQ(camera->clear, engine::ClearMode::Nothing);
    EXPECT_EQ(camera->clearColor, engine::Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(label->text, "Overdraw");
}

TEST_F(Overdraw, ARendererGoneMeanwhileIsSkippedAndDestroyingTheItemRestoresTheRest) {
    auto own = InQueue(2000);
    auto& kept = Renderer(own);
    auto& gone = Renderer(InQueue(2000));
    // Holds the image's material from before the switch, to compare by pointer after the item is
    // gone.
    auto image = gameImage->material;
    tog->SetIsOn(true);
    // The renderer goes while the view still remembers it, so the restore has to pass over it and
    // carry on with the others.
    world.DestroyNow(gone.object());
    // The toggle is still on here; destroying the item must itself undo the swap.
    world.DestroyNow(checker->object());
    EXPECT_EQ(kept.material, own);
    EXPECT_EQ(gameImage->material, image);
    EXPECT_EQ(camera->clear, engine::ClearMode::Nothing);
}

// The camera goes before the view is switched on, so there is no clear state to save or give back.
// Both switches must get through that and still leave the plain caption.
TEST_F(Overdraw, WithoutACameraNothingAboutClearingChanges) {
    world.DestroyNow(camera->object());
    tog->SetIsOn(true);
    tog->SetIsOn(false);
    EXPECT_EQ(label->text, "Overdraw");
}

}  // namespace
