/*
 * Checks components that tie an object to a camera or an image to its sprite's outline. The camera
 * tests set up the objects and let world.Step run the components, then read the transforms. The
 * polygon tests call PopulateMesh and ModifyMesh directly, so they need no step.
 */
#include "framework/ui/scene_components.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace {

using framework::ui::FollowBehaviour;

class SceneComponentsTest : public testing::Test {
protected:
    engine::Camera& MakeCamera(glm::vec3 at, int layer) {
        engine::Object& o = world.CreateObject("camera");
        o.transform().SetPosition(at);
        auto& camera = o.Add<engine::Camera>();
        // A single bit, so layer 1 gives mask 2: an object's layer then tells which of two cameras
        // sees it.
        camera.cullingMask = 1 << layer;
        return camera;
    }
    engine::World world;
};

TEST_F(SceneComponentsTest, AFollowerSitsWhereItsTargetIsSeenByTheOtherCamera) {
    MakeCamera({0, 0, 0}, 0);
    MakeCamera({500, -200, 0}, 1);
    engine::Object& target = world.CreateObject("target");
    target.transform().SetPosition({100, 50, 0});
    engine::Object& marker = world.CreateObject("marker");
    marker.SetLayer(1);
    // The target is (100, 50) away from the layer 0 camera. The same distance from the layer 1
    // camera at (500, -200) is (600, -150), and the offset (5, -5) makes it (605, -155).
    FollowBehaviour::Get(marker).SetTarget(target, {5, -5});
    EXPECT_EQ(&FollowBehaviour::Get(marker), marker.Get<FollowBehaviour>());
    world.Step(1.0 / 60);
    glm::vec3 at = marker.transform().position();
    EXPECT_NEAR(at.x, 605, 0.01);
    EXPECT_NEAR(at.y, -155, 0.01);
    EXPECT_EQ(at.z, 0);

    test::ExpectErrors errors;
    world.DestroyNow(target);
    // Two steps but one expected message: the follower must report the lost target once and go,
    // not complain on every step.
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(marker.Get<FollowBehaviour>(), nullptr) << "a follower without target goes";
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(errors.messages[0].starts_with("FollowBehaviour :: UpdateFollow :"));
}

TEST_F(SceneComponentsTest, TurnsWithTheCamera) {
    engine::Camera& camera = MakeCamera({0, 0, 0}, 0);
    camera.object().transform().SetLocalEulerAngles({0, 0, 30});
    engine::Object& sign = world.CreateObject("sign");
    sign.Add<framework::ui::FollowCameraDir>();
    world.Step(1.0 / 60);
    EXPECT_NEAR(sign.transform().eulerAngles().z, 30, 1e-3);
}

// An image over (0,0)-(100,100) whose sprite is a triangle in the lower half.
class PolygonTest : public SceneComponentsTest {
protected:
    // Builds the image's own mesh first, then lets the component rewrite it. With modify false the
    // mesh comes back as the image made it, as a baseline to compare with.
    engine::MeshBuilder Mesh(engine::ImageType type, std::vector<uint32_t> triangles, bool modify = true) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->size = {10, 10};
        sprite->polygon = {{0, 0}, {10, 0}, {5, 10}, {5, 5}};
        sprite->polygonUv = {{0, 1}, {1, 1}, {0.5f, 0}, {0.5f, 0.5f}};
        sprite->polygonTriangles = std::move(triangles);
        engine::Object& o = world.CreateObject("picture", nullptr, true);
        auto& image = o.Add<engine::Image>();
        image.type = type;
        image.SetSprite(sprite);
        auto& polygon = o.Add<framework::ui::UIPolygonImage>();
        engine::MeshBuilder mesh;
        image.PopulateMesh(mesh);
        if (modify) polygon.ModifyMesh(image, mesh);
        return mesh;
    }
};

TEST_F(PolygonTest, SimpleImagesTakeTheSpritesOutlineAndOthersStayQuads) {
    // A quad has four vertices too, so the nine indices are what show that the outline's three
    // triangles were used.
    engine::MeshBuilder mesh = Mesh(engine::ImageType::Simple, {0, 1, 3, 1, 2, 3, 0, 3, 2});
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 9u);
    // The apex (5, 10) of the 10 by 10 sprite scales to (50, 100), and a centred pivot takes 50
    // off each.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 0);   // the apex, in the middle at the top
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 50);  // of a 100-unit image around its pivot
    EXPECT_EQ(mesh.vertices[3].uv, glm::vec2(0.5f, 0.5f));

    for (auto type : {engine::ImageType::Sliced, engine::ImageType::Tiled, engine::ImageType::Filled}) {
        std::vector<uint32_t> triangles{0, 1, 3, 1, 2, 3, 0, 3, 2};
        // The expected values come from an unmodified mesh of the same type, so no quad count per
        // type is written down here.
        engine::MeshBuilder plain = Mesh(type, triangles, false);
        engine::MeshBuilder modified = Mesh(type, triangles);
        EXPECT_EQ(modified.indices, plain.indices) << int(type);
        EXPECT_EQ(modified.vertices.size(), plain.vertices.size()) << int(type);
    }
    EXPECT_EQ(Mesh(engine::ImageType::Simple, {0, 1, 2, 0, 2, 3}).indices.size(), 6u) << "a plain quad";
}

}  // namespace
