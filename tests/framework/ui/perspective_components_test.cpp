/*
 * Checks the components that mix 3D content with the flat interface. The Container3D tests put a
 * model of known bounds into a box of known size and compare the container's scale and the
 * resulting bounds. The canvas tests draw through a perspective camera placed by UICamera3D and
 * read pixels back, first for an element on the canvas plane and then for one behind it, with and
 * without UIProjectFixer.
 */
#include "framework/ui/perspective_components.h"

#include "actions/effects/small_components.h"
#include "engine/input/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_fixture.h"
#include "support/assert_value.h"

namespace {

using framework::ui::AlignMode;
using framework::ui::Container3D;
using framework::ui::UICamera3D;
using framework::ui::UIProjectFixer;

class Container3DTest : public testing::Test {
protected:
    // A 100 x 50 box at (200, 0) holding the fitter.
    Container3D& MakeBox() {
        engine::Object& box = world.CreateObject("box", nullptr, true);
        box.rect()->SetSizeDelta({100, 50});
        box.transform().SetPosition({200, 0, 0});
        return box.Add<Container3D>();
    }
    // A model whose mesh spans 10 x 20 x 4 around (3, 4, 0) of its own space.
    engine::Object& MakeModel(int layer = 0) {
        engine::Object& model = world.CreateObject("model");
        model.SetLayer(layer);
        auto& mesh = model.Add<engine::MeshRenderer>();
        // The corners span x -2 to 8, y -6 to 14 and z -2 to 2. The box is off its own origin, so
        // a fit has to move the content as well as scale it.
        mesh.mesh.vertices = {{{-2, -6, -2}}, {{8, 14, 2}}, {{8, -6, 0}}};
        return model;
    }
    engine::World world;
};

TEST_F(Container3DTest, FitsTheContentsBoundsToTheRectangle) {
    Container3D& fit = MakeBox();
    engine::Object& model = MakeModel();
    // Adding an object reparents it and fits at once; the scale below is read without a call to
    // UpdateContent or a frame in between.
    fit.AddObject(model);
    engine::Object& container = fit.container();
    EXPECT_EQ(model.parent(), &container);
    glm::vec3 scale = container.transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 10);     // 100 / 10
    EXPECT_FLOAT_EQ(scale.y, 2.5f);   // 50 / 20
    EXPECT_FLOAT_EQ(scale.z, 6.25f);  // halfway between them
    auto bounds = fit.ContentBounds();
    ASSERT_HAS_VALUE(bounds);
    EXPECT_NEAR(bounds->size().x, 100, 1e-3);
    EXPECT_NEAR(bounds->size().y, 50, 1e-3);
    EXPECT_NEAR(bounds->centre().x, 200, 1e-3) << "centred on the box";
    EXPECT_NEAR(bounds->centre().y, 0, 1e-3);

    fit.ZOffsetValue = 5;
    fit.ZOffsetRatio = 0.5f;
    fit.UpdateContent();
    bounds = fit.ContentBounds();
    ASSERT_HAS_VALUE(bounds);
    // The z scale of 6.25 makes the content 4 * 6.25 = 25 deep, so its centre lands at 5 + 0.5 *
    // 25 = 17.5.
    EXPECT_NEAR(bounds->centre().z, 5 + 0.5f * bounds->size().z, 1e-3);

    // Resizing the box after it has started fits again.
    world.Step(1.0 / 60);
    fit.object().rect()->SetSizeDelta({200, 50});
    world.Step(1.0 / 60);
    auto resized = fit.ContentBounds();
    ASSERT_HAS_VALUE(resized);
    EXPECT_NEAR(resized->size().x, 200, 1e-3);
}

TEST_F(Container3DTest, LeavesTheContainerAloneWithNothingToFitOrNowhereToFitIt) {
    Container3D& fit = MakeBox();
    engine::Object& container = fit.container();
    fit.UpdateContent();
    EXPECT_EQ(container.transform().localScale(), glm::vec3(1)) << "empty content";

    fit.layerMask = 1 << 3;
    fit.AddObject(MakeModel(0));
    EXPECT_EQ(container.transform().localScale(), glm::vec3(1)) << "content on a layer it ignores";

    // With every mask bit set the model on layer 0 counts again, which leaves the zero width as
    // the one reason not to fit. Dividing by it would flatten the content to a scale of 0.
    fit.layerMask = -1;
    fit.object().rect()->SetSizeDelta({0, 50});
    fit.UpdateContent();
    EXPECT_EQ(container.transform().localScale(), glm::vec3(1)) << "a rectangle without width";

    fit.ClearObjects();
    world.Step(1.0 / 60);
    EXPECT_TRUE(container.children().empty());
}

TEST_F(Container3DTest, MeasuresCollidersOrOnlyTheMarkedOnes) {
    Container3D& fit = MakeBox();
    engine::Object& model = MakeModel();
    auto& box = model.Add<engine::BoxCollider2D>();
    box.size = {25, 5};
    engine::Object& other = world.CreateObject("other", &model);
    other.Add<engine::CircleCollider2D>().radius = 100;

    fit.alignMode = AlignMode::ByCollider;
    fit.AddObject(model);
    auto both = fit.ContentBounds();
    ASSERT_HAS_VALUE(both);
    EXPECT_NEAR(both->size().x, 100, 1e-3) << "both colliders, the circle widest";

    fit.alignMode = AlignMode::ByContainer3DCollider;
    model.Add<effects::Container3DCollider>();
    // The fit by both colliders left a scale of 100 / 200 = 0.5, from the circle's diameter.
    // Resetting it means the 4 below can come only from the new measurement.
    fit.container().transform().SetLocalScale(1);
    fit.UpdateContent();
    EXPECT_FLOAT_EQ(fit.container().transform().localScale().x, 4) << "only the marked box: 100 / 25";
}

// A flat canvas over the 200 x 100 screen, drawn by a perspective camera that
// the camera component places.
class PerspectiveCanvasTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas();
        engine::Object& eye = world.CreateObject("eye");
        camera = &eye.Add<engine::Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 90;
        camera->clearColor = {0, 0, 1, 1};
        // The references run both ways: the component needs the canvas to work out where the
        // camera goes, and the canvas needs the camera to be drawn by it.
        eye.Add<UICamera3D>().canvas.Reset(canvas->Get<engine::Canvas>());
        canvas->Get<engine::Canvas>()->camera.Reset(camera);
    }
    engine::Object* canvas = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(PerspectiveCanvasTest, TheCameraFramesTheCanvasAsTheFlatViewDoes) {
    Box(*canvas, {30, 0}, {20, 20}, 0xff0000ff);
    DrawFrame();
    DrawFrame();
    EXPECT_NEAR(camera->transform().position().z, -50, 1e-3) << "half the height over tan 45";
    EXPECT_EQ(At(30, 0), 0xff0000ffu);
    EXPECT_EQ(At(38, 8), 0xff0000ffu);
    // The box is 20 wide around x = 30 and so covers 20 to 40. The points at 42 and 18 lie just
    // outside its two edges and must show the blue clear colour.
    EXPECT_EQ(At(42, 0), 0x0000ffffu);
    EXPECT_EQ(At(18, 0), 0x0000ffffu);
}

TEST_F(PerspectiveCanvasTest, AFixedElementKeepsItsSizeAndPlaceAtAnyDepth) {
    engine::Object& holder = world.CreateObject("holder", canvas, true);
    holder.rect()->SetAnchoredPosition({-50, 0});
    engine::Image& deep = Box(holder, {0, 0}, {20, 20}, 0x00ff00ff);
    deep.transform().SetLocalPosition({0, 0, 50});  // twice as far from the camera as the canvas
    DrawFrame();
    DrawFrame();
    // The camera stands at z -50, so the canvas is 50 away and the image 100. Everything is halved
    // towards the middle: the centre goes from -50 to -25 and the half height from 10 to 5, which
    // leaves y = 7 on the background.
    EXPECT_EQ(At(-25, 0), 0x00ff00ffu) << "unfixed, it shrinks towards the centre";
    EXPECT_EQ(At(-25, 7), 0x0000ffffu);

    deep.object().Add<UIProjectFixer>();
    DrawFrame();
    DrawFrame();
    // Twice the distance needs twice the scale, 100 / 50 = 2. The box then covers x -60 to -40
    // again, so -42 is inside it and -38 is not.
    EXPECT_FLOAT_EQ(deep.transform().localScale().x, 2);
    EXPECT_EQ(holder.parent(), canvas) << "its parent is put back";
    EXPECT_EQ(holder.rect()->anchoredPosition(), glm::vec2(-50, 0));
    EXPECT_EQ(At(-50, 0), 0x00ff00ffu);
    EXPECT_EQ(At(-42, 8), 0x00ff00ffu);
    EXPECT_EQ(At(-38, 0), 0x0000ffffu);
}

}  // namespace
