// How many draw calls a screen costs, and how long it takes, with the offscreen driver.
#include "engine/render/batcher.h"
#include "engine/render/gl.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

using namespace engine;

class BatchingTest : public test::UiTest {};

// An atlas page of four pictures in a row, as the packer makes them.
std::vector<std::shared_ptr<Sprite>> Atlas() {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4 * 4; ++i) {
        bool opaque = i % 4 != 3;
        pixels.insert(pixels.end(),
                      {uint8_t(i * 16), uint8_t(opaque ? 200 : 0), 90, uint8_t(opaque ? 255 : 128)});
    }
    auto texture = Texture::FromPixels(4, 4, std::move(pixels));
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 4; ++i) {
        auto s = std::make_shared<Sprite>();
        s->texture = texture;
        s->uv = {i / 4.0f, 0, (i + 1) / 4.0f, 1};
        s->size = {60, 60};
        sprites.push_back(s);
    }
    return sprites;
}

TEST_F(BatchingTest, PicturesOfOneAtlasShareADrawCall) {
    auto sprites = Atlas();
    Object& canvas = MakeCanvas();
    for (int i = 0; i < 50; ++i)
        Box(canvas, {i % 10 * 10 - 50, i / 10 * 10 - 20}, {30, 30}).SetSprite(sprites[i % 4]);
    DrawFrame();
    EXPECT_EQ(Stats().drawCalls, 1);

    Box(canvas, {0, 0}, {10, 10});  // another texture
    Box(canvas, {0, 0}, {10, 10}).SetSprite(sprites[0]);
    DrawFrame();
    EXPECT_EQ(Stats().drawCalls, 3);
    EXPECT_EQ(Stats().stateChanges[0], 2);
}

// Pictures of two pages, in tree order: a picture joins a batch of its page drawn earlier or later
// only where no picture drawn between covers it, so each stays above what it was drawn over.
TEST_F(BatchingTest, PicturesOfAPageBatchAcrossOthersThatDoNotCoverThem) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, glm::vec4>> boxes;  // the first page or the second; x, y, width, height
        int drawCalls;
        std::vector<std::pair<glm::vec2, uint32_t>> seen;  // what shows at a point
    };
    const uint32_t red = 0xff0000ff, blue = 0x0000ffff;
    const std::vector<Case> cases = {
        {"apart",
         {{true, {-60, 0, 20, 20}}, {false, {0, 0, 20, 20}}, {true, {60, 0, 20, 20}}},
         2,
         {{{-60, 0}, red}, {{0, 0}, blue}, {{60, 0}, red}}},
        // The first waits to be drawn with the last, which lies over the one between.
        {"waiting for a later one",
         {{false, {-60, 0, 20, 20}}, {true, {0, 0, 40, 40}}, {false, {15, 0, 20, 20}}},
         2,
         {{{-60, 0}, blue}, {{0, 0}, red}, {{15, 0}, blue}}},
        // The second page's batch spans the space between its two pictures, yet covers none of
        // the pixels of the first page's pictures drawn there before and after it: they share a call.
        {"between two of another page",
         {{true, {-25, 0, 10, 10}},
          {false, {-60, 0, 20, 20}},
          {false, {60, 0, 20, 20}},
          {true, {25, 0, 10, 10}}},
         2,
         {{{-25, 0}, red}, {{-60, 0}, blue}, {{60, 0}, blue}, {{25, 0}, red}}},
        {"under and over",
         {{false, {0, 0, 20, 20}}, {true, {5, 0, 20, 20}}, {false, {10, 0, 20, 20}}},
         3,
         {{{-8, 0}, blue}, {{-3, 0}, red}, {{18, 0}, blue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World fresh;
        renderer.emplace(fresh);
        Object& canvas = fresh.CreateObject("canvas", nullptr, true);
        canvas.Add<Canvas>();
        auto first = test::SolidSprite(red), second = test::SolidSprite(blue);
        for (auto [onFirst, box] : c.boxes) {
            Object& node = fresh.CreateObject("box", &canvas, true);
            node.rect()->SetSizeDelta({box.z, box.w});
            node.rect()->SetAnchoredPosition({box.x, box.y});
            node.Add<Image>().SetSprite(onFirst ? first : second);
        }
        fresh.Step(1.0 / 60);
        pixels = screen->ReadPixels();
        EXPECT_EQ(Stats().drawCalls, c.drawCalls);
        for (auto [at, rgba] : c.seen) EXPECT_EQ(At(at.x, at.y), rgba) << at.x << ", " << at.y;
    }
    renderer.emplace(world);
}

// A texture released while its triangles wait (a glyph page replaced as labels are built) is drawn first.
TEST_F(BatchingTest, ATextureReleasedBeforeTheSendIsDrawnWhileItLives) {
    const test::ClipSpaceQuad quad;
    auto target = RenderTexture::Create(2, 2);
    auto texture = Texture::FromPixels(1, 1, {0, 255, 0, 255});
    Batcher& batcher = Batcher::Shared();
    batcher.Begin(target.get(), {2, 2}, glm::mat4(1));
    batcher.Clear(glm::vec4(0, 0, 0, 1));
    batcher.Add(quad.vertices, quad.indices, texture.get(), nullptr);
    texture.reset();
    batcher.End();
    std::vector<uint8_t> green;
    for (int i = 0; i < 4; ++i) green.insert(green.end(), {0, 255, 0, 255});
    EXPECT_EQ(target->ReadPixels(), green);
}

// A picture with a vertex that is not a number may cover anything, so nothing batches across it.
TEST_F(BatchingTest, APictureWithAVertexThatIsNotANumberKeepsLaterOnesFromJoiningAcrossIt) {
    auto quadAt = [](float from, float to) {
        test::ClipSpaceQuad quad;
        for (auto& v : quad.vertices) v.position.x = v.position.x < 0 ? from : to;
        return quad;
    };
    test::ClipSpaceQuad left = quadAt(-1, -0.5f), right = quadAt(0.5f, 1), broken = quadAt(-0.2f, 0);
    broken.vertices[2].position.y = std::numeric_limits<float>::quiet_NaN();
    auto target = RenderTexture::Create(32, 8);
    auto red = Texture::FromPixels(1, 1, {255, 0, 0, 255}),
         blue = Texture::FromPixels(1, 1, {0, 0, 255, 255});
    Batcher& batcher = Batcher::Shared();
    batcher.Begin(target.get(), {32, 8}, glm::mat4(1));
    batcher.ResetStats();
    batcher.Add(left.vertices, left.indices, red.get(), nullptr);
    batcher.Add(broken.vertices, broken.indices, blue.get(), nullptr);
    batcher.Add(right.vertices, right.indices, red.get(), nullptr);
    batcher.End();
    EXPECT_EQ(batcher.stats.drawCalls, 3);
}

// So is a material released while its triangles wait (an effect's own copy dropped mid-frame).
TEST_F(BatchingTest, AMaterialReleasedBeforeTheSendIsDrawnWhileItLives) {
    const test::ClipSpaceQuad quad;
    auto target = RenderTexture::Create(2, 2);
    auto texture = Texture::FromPixels(1, 1, {0, 255, 0, 255});
    auto material = Material::Make(std::string(ShaderLibrary::kDefault));
    material->blend = BlendMode::Additive;
    Batcher& batcher = Batcher::Shared();
    batcher.Begin(target.get(), {2, 2}, glm::mat4(1));
    batcher.Clear(glm::vec4(0, 0, 1, 1));
    batcher.ResetStats();
    batcher.Add(quad.vertices, quad.indices, texture.get(), material.get());
    material.reset();
    EXPECT_EQ(batcher.stats.drawCalls, 1);  // sent before the material went
    batcher.End();
    std::vector<uint8_t> added;
    for (int i = 0; i < 4; ++i) added.insert(added.end(), {0, 255, 255, 255});
    EXPECT_EQ(target->ReadPixels(), added);
}

TEST_F(BatchingTest, FullScreenLayers) {
    SetScreen(1334, 750);
    auto sprites = Atlas();
    auto panel = test::SolidSprite(0x204060ff);
    for (int layer = 0; layer < 3; ++layer) {
        Object& canvas = MakeCanvas(layer);
        canvas.Add<CanvasScaler>();
        Image& back = Box(canvas, {0, 0}, {1334, 750});
        back.SetSprite(panel);
        back.SetColor(Color{1, 1, 1, 0.6f});
        for (int i = 0; i < 100; ++i) {
            int row = i / 20, column = i % 20;
            Image& item = Box(canvas, {float(column) * 66 - 630, float(row) * 140 - 300}, {120, 110});
            item.SetSprite(sprites[i % 4]);
            if (i % 5 == 0) item.type = ImageType::Filled, item.fillAmount = 0.7f;
        }
    }
    DrawFrame();  // uploads textures and compiles shaders
    const int frames = 60;
    double submitting = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        world.Step(1.0 / 60);
        glFinish();  // the frame is drawn, not only sent
        submitting += DrawMilliseconds();
    }
    double total =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "303 images over 3 full-screen layers at 1334x750: %d draw calls, %d triangles, "
        "%.2f ms to build and send, %.2f ms a finished frame\n",
        Stats().drawCalls, Stats().triangles, submitting / frames, total / frames);
    pixels = screen->ReadPixels();
    Keep("full_screen_layers");
    EXPECT_LE(Stats().drawCalls, 6);
}

// The shaders' time is a float: after a week of play it must still move a frame at a time, and
// a ripple's turns at a whole rate must not jump where it wraps.
TEST(ShaderTimeTest, StaysPreciseInALongSessionAndTurnsSmoothlyAcrossItsWrap) {
    const double week = 7 * 24 * 3600.0;
    for (double seconds : {0.25, Batcher::kShaderTimePeriod - 1.0 / 120, week + 0.25}) {
        SCOPED_TRACE(seconds);
        for (double rate : {1.0, -30.0}) {
            for (double later : {0.0, 1.0 / 60}) {
                double t = seconds + later;
                EXPECT_NEAR(std::sin(rate * double(Batcher::ShaderTime(t))), std::sin(rate * t), 5e-3);
            }
        }
    }
}

}  // namespace
