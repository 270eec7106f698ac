/*
 * Puts a PolygonImage beside an Image and reads the mesh that comes out, without drawing anything.
 * The mesh is built when a test asks for it, so type and aspect can still be set after Picture
 * returns. A last test covers the fading of a subtree by frame count.
 */
#include "actions/effects/polygon_image.h"

#include "engine/scene/world.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using effects::PolygonImage;

class PolygonImageTest : public ::testing::Test {
protected:
    // The rectangle is centred on its origin: the default 200 x 100 runs from -100 to 100 and from
    // -50 to 50.
    Image& Picture(std::shared_ptr<Sprite> sprite, glm::vec2 size = {200, 100}) {
        Object& o = world.CreateObject("dumpling", nullptr, true);
        o.rect()->SetSizeDelta(size);
        auto& image = o.Add<Image>();
        image.SetSprite(std::move(sprite));
        o.Add<PolygonImage>();
        return image;
    }
    World world;
};

TEST_F(PolygonImageTest, OutlineIsStretchedIntoTheImagesRectangle) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {40, 20};
    // A triangle: lower left, upper middle, lower right of its bounds.
    sprite->polygon = {{0, 0}, {20, 20}, {40, 0}};
    sprite->polygonUv = {{0, 1}, {0.5f, 0}, {1, 1}};
    sprite->polygonTriangles = {0, 1, 2};
    auto& mesh = Picture(sprite).Mesh();
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.vertices[0].position, glm::vec3(-100, -50, 0)) << "the bounds' lower left on the quad's";
    // The point (20, 20) in bounds of 40 x 20 lies at (0.5, 1) of them, which lands on x = -100 +
    // 0.5 * 200 = 0 and y = -50 + 100 = 50.
    EXPECT_EQ(mesh.vertices[1].position, glm::vec3(0, 50, 0));
    EXPECT_EQ(mesh.vertices[1].uv, glm::vec2(0.5f, 0));
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2}));
}

TEST_F(PolygonImageTest, PlainRectangleAndPreservedAspect) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {50, 50};
    auto& image = Picture(sprite);
    image.preserveAspect = true;
    auto& mesh = image.Mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
    // A square sprite in 200 x 100 shrinks to 100 x 100 around the centre.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec3(-50, -50, 0))
        << "fitted into the square that keeps its shape";
    EXPECT_EQ(mesh.vertices[2].position, glm::vec3(50, 50, 0));
}

TEST_F(PolygonImageTest, OtherImageTypesKeepTheirMeshAndSayWhy) {
    auto sprite = std::make_shared<Sprite>();
    sprite->size = {50, 50};
    sprite->border = {10, 10, 10, 10};
    auto& image = Picture(sprite);
    image.type = ImageType::Sliced;
    // Must exist before Mesh() is called, since the complaint is made while the mesh is built.
    test::ExpectErrors errors;
    // Nine quads of four vertices: the sliced mesh passes through unchanged.
    EXPECT_EQ(image.Mesh().vertices.size(), 36u);
    EXPECT_EQ(errors.messages, (std::vector<std::string>{" PolygonImage  != Image.Type.Simple"}));
}

TEST(TestAlphaTest, FadesTheWholeSubtree) {
    World world;
    Object& root = world.CreateObject("panel", nullptr, true);
    auto& child = world.CreateObject("icon", &root, true).Add<Image>();
    root.Add<effects::TestAlpha>();
    // The component is on the panel and the image on its child. The expected alpha fits a loss of
    // one percent per frame, as 0.99 to the power of 100 is 0.366.
    for (int i = 0; i < 100; ++i) world.Step(0.016);
    EXPECT_NEAR(child.color.a, 0.366f, 0.01f) << "about a third after 100 frames";
}

}  // namespace
