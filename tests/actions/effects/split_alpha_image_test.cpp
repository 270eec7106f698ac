/*
 * Checks images whose texture holds colour in one half and alpha in the other, through their
 * layout, meshes, sizes and finally drawn pixels. Packed makes a sprite whose pivot marks how the
 * halves are arranged, and the fixture puts it on a canvas as an ImageEx. The mesh carries two
 * sets of texture coordinates, uv for colour and uv1 for alpha, which the drawing test brings
 * together with the split material's shader.
 */
#include "actions/effects/split_alpha_image.h"
#include "actions/effects/shader_sources.h"

#include "engine/render/draw_fixture.h"
#include "engine/scene/log.h"
#include "engine/ui/canvas.h"

namespace {

using namespace engine;
using effects::AlphaUnpackDirection;
using effects::ImageEx;

// A sprite over a whole texture of `w` x `h` texels, its pivot given in texels.
std::shared_ptr<Sprite> Packed(int w, int h, glm::vec2 pivotTexels, glm::vec4 border = glm::vec4(0)) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Filled(w, h, 0xffffffff);
    sprite->size = {float(w), float(h)};
    // Sprites store the pivot as a fraction of their size, while the layout marks are easier to
    // give in texels: 255 of 256 is the last column.
    sprite->pivot = pivotTexels / glm::vec2(float(w), float(h));
    sprite->border = border;
    return sprite;
}

class SplitAlphaTest : public test::DrawTest {
protected:
    ImageEx& Image(std::shared_ptr<Sprite> sprite, glm::vec2 size = {100, 100}) {
        // The canvas is made on first use and shared, so a test can create several images in one
        // world.
        if (!canvas) {
            canvas = &world.CreateObject("canvas", nullptr, true);
            canvas->Add<Canvas>();
        }
        Object& o = world.CreateObject("picture", canvas, true);
        o.rect()->SetSizeDelta(size);
        auto& image = o.Add<ImageEx>();
        image.SetSprite(std::move(sprite));
        return image;
    }
    Object* canvas = nullptr;
};

TEST_F(SplitAlphaTest, ThePivotTellsTheLayout) {
    struct Case {
        int w, h;
        glm::vec2 pivot;
        AlphaUnpackDirection direction;
    };
    // A pivot on the first texel means halves side by side, one on the last column means halves
    // above each other, and the centre means an ordinary picture. In a texture one texel wide the
    // first and last columns coincide, so no layout is taken from it.
    for (Case c : {Case{256, 128, {0, 0}, AlphaUnpackDirection::Horizontal},
                   Case{256, 128, {255, 0}, AlphaUnpackDirection::Vertical},
                   Case{256, 128, {128, 64}, AlphaUnpackDirection::None},
                   Case{1, 128, {0, 0}, AlphaUnpackDirection::None}}) {
        EXPECT_EQ(Image(Packed(c.w, c.h, c.pivot)).alphaUnpackDirection(), c.direction) << c.pivot.x;
    }
    // An odd width leaves one texel in the middle that belongs to neither half, so the alpha half
    // starts one texel later.
    EXPECT_FLOAT_EQ(Image(Packed(257, 64, {0, 0})).alphaPixelOffset(), 1.0f / 257);
    EXPECT_EQ(Image(Packed(256, 64, {0, 0})).alphaPixelOffset(), 0);
    auto& split = Image(Packed(256, 64, {0, 0}));
    EXPECT_FLOAT_EQ(split.preferredWidth(), 128);
    EXPECT_FLOAT_EQ(split.preferredHeight(), 64);
}

TEST_F(SplitAlphaTest, SimpleImageTakesColourFromOneHalfAndAlphaFromTheOther) {
    auto& image = Image(Packed(256, 64, {0, 0}));
    auto& mesh = image.Mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Lower left, upper left, upper right, lower right; texture rows run from the top.
    EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0, 1));
    EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(0.5f, 0));
    // Alpha is read at the colour's place moved right by half the texture: 0 to 0.5 becomes 0.5 to
    // 1.
    EXPECT_EQ(mesh.vertices[0].uv1, glm::vec2(0.5f, 1));
    EXPECT_EQ(mesh.vertices[2].uv1, glm::vec2(1, 0));
    EXPECT_EQ(image.material, ImageEx::SplitMaterial());

    auto& vertical = Image(Packed(64, 256, {63, 0}));
    // Rows count from the top, so 0.5 to 1 is the lower half; the alpha below uses rows 0 to 0.5.
    EXPECT_EQ(vertical.Mesh().vertices[2].uv, glm::vec2(1, 0.5f)) << "colour in the lower half";
    EXPECT_EQ(vertical.Mesh().vertices[0].uv1, glm::vec2(0, 0.5f));

    auto& plain = Image(Packed(64, 64, {32, 32}));
    // Builds the mesh first, so that the material is looked at after the image has had its chance
    // to change it.
    plain.Mesh();
    EXPECT_EQ(plain.material, nullptr) << "an ordinary picture keeps the default material";
}

TEST_F(SplitAlphaTest, SlicedAndTiledImagesBuildTheirQuads) {
    auto& noBorder = Image(Packed(256, 64, {0, 0}));
    noBorder.type = ImageType::Sliced;
    EXPECT_EQ(noBorder.Mesh().vertices.size(), 4u) << "without a border: the simple picture";

    // The right border includes the whole alpha half: 128 + 10 = 138, which leaves 10 texels of
    // real border on the colour.
    auto& sliced = Image(Packed(256, 64, {0, 0}, {10, 10, 138, 10}), {300, 200});
    sliced.type = ImageType::Sliced;
    EXPECT_EQ(sliced.Mesh().vertices.size(), 36u);
    sliced.fillCenter = false;
    // fillCenter is a plain field, so the mesh has to be marked for rebuilding by hand. Without
    // its centre the image has eight quads, 8 * 4 = 32 vertices.
    sliced.SetVerticesDirty();
    EXPECT_EQ(sliced.Mesh().vertices.size(), 32u);
    EXPECT_FLOAT_EQ(sliced.Mesh().vertices.back().position.x, 150) << "the right edge";

    // A 20-unit colour picture without borders of its own: 2.5 tiles across a 50-unit span.
    auto& tiled = Image(Packed(40, 20, {0, 0}, {0, 0, 20, 0}), {50, 20});
    tiled.type = ImageType::Tiled;
    auto& tiles = tiled.Mesh();
    // 50 / 20 = 2.5 tiles need three quads. Vertex 10 is the upper right corner of the third,
    // where half a tile ends at uv 0.25 and alpha 0.75.
    ASSERT_EQ(tiles.vertices.size(), 12u);
    float iL = 0, iR = 0.5f;
    EXPECT_NEAR(tiles.vertices[10].uv.x, iL + (iR - iL) * 0.5f, 1e-5)
        << "the last tile shows half the middle";
    EXPECT_NEAR(tiles.vertices[10].uv1.x, tiles.vertices[10].uv.x + 0.5f, 1e-5);
}

TEST_F(SplitAlphaTest, NativeSizeIsTheColourHalfAndIsLoggedEachTime) {
    int said = 0;
    // Counts the matching log lines for as long as the sink is in scope, so both calls below must
    // come before the end of the test.
    log::SinkScope sink([&](log::Level, std::string_view text) { said += text == "SetNativeSize"; });
    auto& image = Image(Packed(257, 64, {0, 0}));
    image.SetNativeSize();
    // The middle texel is left out: (257 - 1) / 2 = 128.
    EXPECT_FLOAT_EQ(image.rect()->sizeDelta().x, 128);
    EXPECT_FLOAT_EQ(image.rect()->sizeDelta().y, 64);
    auto& plain = Image(Packed(64, 64, {32, 32}));
    plain.SetNativeSize();
    EXPECT_EQ(said, 2);
}

TEST_F(SplitAlphaTest, DrawsColourWithTheAlphaOfTheOtherHalf) {
    test::LoadEffectShader("ui_split_alpha");
    // Colour: red and green; alpha: opaque and clear.
    auto sprite = test::MakeSprite(4, 2,
                                   {0xff0000ff, 0x00ff00ff, 0xffffffff, 0x000000ff,  //
                                    0xff0000ff, 0x00ff00ff, 0xffffffff, 0x000000ff},
                                   {4, 2});
    // Marks the halves as side by side; without it the four columns would be drawn as an ordinary
    // picture.
    sprite->pivot = {0, 0};
    Image(sprite, {200, 100});
    DrawFrame();
    Keep("split_alpha");
    EXPECT_EQ(Pixel(50, 50), 0xff0000ffu);
    // Green texels lie here, but their alpha partner is black, so none of the green may show.
    EXPECT_EQ(Pixel(150, 50), 0x000000ffu) << "the clear half shows the background";
}

}  // namespace
