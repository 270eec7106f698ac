#include "engine/render/batcher.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/shader.h"
#include "support/expect_errors.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

namespace {

using namespace engine;

class RenderTextureTest : public test::DrawTest {};

std::vector<uint8_t> Checker(int w, int h) {
    std::vector<uint8_t> p;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool on = (x + y) % 2 == 0;
            p.insert(p.end(), {uint8_t(on ? 255 : 0), uint8_t(x * 30), uint8_t(y * 40), 255});
        }
    }
    return p;
}

TEST_F(RenderTextureTest, BlitRoundTripsPixelsAndKeepsRowsFromTheTop) {
    auto source = Texture::FromPixels(5, 3, Checker(5, 3), Texture::Filter::Nearest);
    auto target = RenderTexture::Create(5, 3, Texture::Filter::Nearest);
    Blit(*source, target.get());
    EXPECT_EQ(target->ReadPixels(), source->pixels());

    // And once more through the render texture's own colour.
    auto second = RenderTexture::Create(5, 3);
    Blit(*target->texture(), second.get());
    EXPECT_EQ(second->ReadPixels(), source->pixels());

    auto copy = Texture::Filled(5, 3);
    ASSERT_TRUE(second->CopyTo(*copy));
    EXPECT_EQ(copy->pixels(), source->pixels());
}

// The window is given only the rectangles that changed (pixels from the lower left), all in one
// draw: each shows exactly its part of the picture, and the rest keeps what was there.
TEST_F(RenderTextureTest, BlitOfRectanglesCopiesOnlyThoseInOneDraw) {
    glm::ivec2 size = GraphicsDevice::Current()->drawableSize();
    auto picture = Texture::FromPixels(size.x, size.y, Checker(size.x, size.y), Texture::Filter::Nearest);
    auto ground = Texture::Filled(size.x, size.y, 0x000000ff);
    auto opaque = Material::Make(std::string(ShaderLibrary::kDefault));
    opaque->blend = BlendMode::Opaque;
    SetScreenTarget(nullptr);
    Blit(*ground, nullptr, opaque.get());
    const glm::ivec4 rects[] = {{0, 0, 3, 2}, {5, size.y - 4, 9, size.y}, {20, 10, 21, 30}};
    Batcher::Shared().ResetStats();
    Blit(*picture, nullptr, opaque.get(), 0, rects);
    std::vector<uint8_t> shown = ReadScreenPixels();
    EXPECT_EQ(Batcher::Shared().stats.drawCalls, 1);

    ASSERT_EQ(shown.size(), picture->pixels().size());
    for (int row = 0; row < size.y; ++row) {
        for (int x = 0; x < size.x; ++x) {
            int y = size.y - 1 - row;  // rows are read from the top
            bool inside = std::any_of(std::begin(rects), std::end(rects), [&](const glm::ivec4& r) {
                return x >= r.x && x < r.z && y >= r.y && y < r.w;
            });
            size_t at = (size_t(row) * size_t(size.x) + size_t(x)) * 4;
            const std::vector<uint8_t>& expected = inside ? picture->pixels() : ground->pixels();
            ASSERT_TRUE(std::equal(&shown[at], &shown[at] + 4, &expected[at])) << x << ", " << y;
        }
    }
}

TEST_F(RenderTextureTest, AppliedEditsReachTheCard) {
    auto texture = Texture::Filled(2, 2, 0xff0000ff);
    auto target = RenderTexture::Create(2, 2);
    Blit(*texture, target.get());
    EXPECT_EQ(target->ReadPixels()[0], 255);

    texture->mutablePixels()[0] = 0;
    Blit(*texture, target.get());
    EXPECT_EQ(target->ReadPixels()[0], 255) << "an edit shows only after Apply";
    texture->Apply();
    Blit(*texture, target.get());
    EXPECT_EQ(target->ReadPixels()[0], 0);
}

// Applying a rectangle sends only the pixels inside the rectangles applied
// since the last draw (and what lies between them); the rest keep what the card has.
TEST_F(RenderTextureTest, AnAppliedRectangleSendsOnlyItsPixels) {
    auto texture = Texture::FromPixels(6, 4, Checker(6, 4), Texture::Filter::Nearest);
    auto target = RenderTexture::Create(6, 4, Texture::Filter::Nearest);
    Blit(*texture, target.get());
    std::vector<uint8_t> onCard = texture->pixels();

    auto paint = [&](int x, int y) {
        std::fill_n(&texture->mutablePixels()[(size_t(y) * 6 + size_t(x)) * 4], 4, uint8_t(7));
    };
    paint(2, 0);
    paint(5, 3);
    paint(0, 3);  // changed in memory, outside what is applied
    texture->Apply(2, 0, 1, 1);
    texture->Apply(4, 2, 5, 5);    // reaches past the edge: cut to the texture
    texture->Apply(-3, -3, 2, 2);  // wholly outside: nothing
    Blit(*texture, target.get());

    std::vector<uint8_t> expected = texture->pixels();
    constexpr size_t kUnapplied = (size_t(3) * 6 + 0) * 4;  // the byte of pixel (0, 3)
    std::copy_n(&onCard[kUnapplied], 4, &expected[kUnapplied]);
    EXPECT_EQ(target->ReadPixels(), expected);

    // Once sent, the next rectangle starts afresh.
    paint(0, 0);
    texture->Apply(0, 0, 1, 1);
    Blit(*texture, target.get());
    std::copy_n(&texture->pixels()[0], 4, &expected[0]);
    EXPECT_EQ(target->ReadPixels(), expected);
}

// A page from a source asks it only when first drawn, holds no pixels while
// the card has them, reads them again when asked, and keeps them from the
// first edit on.
TEST_F(RenderTextureTest, APageFromASourceReadsItsPixelsWhenDrawnAndLetsGoOnceTheCardHasThem) {
    int reads = 0;
    auto texture = Texture::FromSource(5, 3, [&reads] {
        ++reads;
        return Checker(5, 3);
    });
    EXPECT_EQ(reads, 0) << "nothing is unpacked before it is wanted";
    auto target = RenderTexture::Create(5, 3, Texture::Filter::Nearest);
    Blit(*texture, target.get());
    EXPECT_EQ(target->ReadPixels(), Checker(5, 3));
    EXPECT_EQ(reads, 1);

    EXPECT_EQ(texture->pixels(), Checker(5, 3));
    EXPECT_EQ(reads, 2) << "let go after sending, read again when asked";
    Blit(*texture, target.get());
    EXPECT_EQ(texture->PixelAt(1, 0), 0x001e00ffu);
    EXPECT_EQ(reads, 2) << "nothing was sent again, so the pixels read stay";

    texture->mutablePixels()[0] = 7;
    texture->Apply();
    Blit(*texture, target.get());
    EXPECT_EQ(target->ReadPixels()[0], 7);
    EXPECT_EQ(texture->pixels()[0], 7) << "an edited page keeps its own pixels";
    EXPECT_EQ(reads, 2);
}

// A source that gives nothing (it said why) or the wrong amount leaves the
// page clear, and is not asked again each time the page is wanted.
TEST_F(RenderTextureTest, APageWhoseSourceFailsShowsClearAndIsNotAskedAgain) {
    for (size_t given : {size_t(0), size_t(7)}) {
        SCOPED_TRACE(given);
        test::ExpectErrors errors;
        int reads = 0;
        auto texture = Texture::FromSource(2, 2, [&reads, given] {
            ++reads;
            return std::vector<uint8_t>(given, 255);
        });
        auto target = RenderTexture::Create(2, 2, Texture::Filter::Nearest);
        Blit(*texture, target.get());
        EXPECT_EQ(target->ReadPixels(), std::vector<uint8_t>(16, 0));
        EXPECT_EQ(texture->PixelAt(1, 1), 0u);
        EXPECT_EQ(texture->pixels().size(), 16u);
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(errors.messages.size(), given == 0 ? 0u : 1u) << "an empty answer was logged by the source";
    }
}

// A page that can give its rows in bands goes to the card that way, never
// whole: the whole source is asked only when the pixels are read.
TEST_F(RenderTextureTest, APageWithBandsReachesTheCardBandByBand) {
    int wholeReads = 0, bandReads = 0;
    auto texture = Texture::FromSource(
        5, 3,
        [&wholeReads] {
            ++wholeReads;
            return Checker(5, 3);
        },
        Texture::Filter::Linear,
        [&bandReads](const Texture::Band& band) {
            ++bandReads;
            auto all = Checker(5, 3);
            band(0, 2, all.data());
            band(2, 1, all.data() + size_t(2) * 5 * 4);
            return true;
        });
    auto target = RenderTexture::Create(5, 3, Texture::Filter::Nearest);
    Blit(*texture, target.get());
    EXPECT_EQ(target->ReadPixels(), Checker(5, 3));
    EXPECT_EQ(bandReads, 1);
    EXPECT_EQ(wholeReads, 0);
    EXPECT_EQ(texture->pixels(), Checker(5, 3));
    EXPECT_EQ(wholeReads, 1);
}

// Bands that fail part-way (the source said why), stop short, come out of
// order or run past the last row leave the page clear, on the card and in
// memory, and the source is not asked again.
TEST_F(RenderTextureTest, BandsThatFailOrDoNotTileThePageLeaveItClear) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> bands;  // first row, rows
        bool given;
        size_t errors;
    };
    for (const Case& c : {Case{"failed part-way", {{0, 2}}, false, 0}, Case{"short", {{0, 2}}, true, 1},
                          Case{"out of order", {{1, 2}, {0, 1}}, true, 1},
                          Case{"past the last row", {{0, 2}, {2, 2}}, true, 1}}) {
        SCOPED_TRACE(c.what);
        test::ExpectErrors errors;
        int reads = 0;
        auto texture = Texture::FromSource(
            5, 3,
            [&reads] {
                ++reads;
                return Checker(5, 3);
            },
            Texture::Filter::Linear,
            [&reads, &c](const Texture::Band& band) {
                ++reads;
                auto all = Checker(5, 4);
                for (auto [first, rows] : c.bands) band(first, rows, all.data() + size_t(first) * 5 * 4);
                return c.given;
            });
        auto target = RenderTexture::Create(5, 3, Texture::Filter::Nearest);
        Blit(*texture, target.get());
        EXPECT_EQ(target->ReadPixels(), std::vector<uint8_t>(60, 0));
        EXPECT_EQ(texture->pixels(), std::vector<uint8_t>(60, 0));
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(errors.messages.size(), c.errors);
    }
}

TEST_F(RenderTextureTest, RefusesPixelsThatDoNotFitTheSize) {
    test::ExpectErrors errors;
    EXPECT_EQ(Texture::FromPixels(4, 4, std::vector<uint8_t>(10)), nullptr);
    auto small = Texture::Filled(2, 2);
    EXPECT_FALSE(RenderTexture::Create(3, 3)->CopyTo(*small));
    EXPECT_EQ(errors.messages.size(), 2u);
}

// An effect drawn every frame gets its own temporary back each frame; one no effect has asked
// for in a second of frames is let go, and the next request makes a new one.
TEST_F(RenderTextureTest, TemporariesAreKeptWhileEffectsAskAndLetGoAfter) {
    for (int i = 0; i < 61; ++i) RenderTexture::ForgetUnusedTemporaries();  // what earlier tests left
    auto first = RenderTexture::GetTemporary(7, 5);
    uint64_t serial = first->serial();
    for (int frame = 0; frame < 90; ++frame) {
        RenderTexture::ReleaseTemporary(std::move(first));
        RenderTexture::ForgetUnusedTemporaries();
        first = RenderTexture::GetTemporary(7, 5);
        ASSERT_EQ(first->serial(), serial) << frame;
    }
    RenderTexture::ReleaseTemporary(std::move(first));
    for (int frame = 0; frame < 60; ++frame) RenderTexture::ForgetUnusedTemporaries();
    EXPECT_EQ(RenderTexture::GetTemporary(7, 5)->serial(), serial);  // a second's frames: still kept
    auto again = RenderTexture::GetTemporary(7, 5);
    RenderTexture::ReleaseTemporary(again);
    for (int frame = 0; frame < 61; ++frame) RenderTexture::ForgetUnusedTemporaries();
    EXPECT_NE(RenderTexture::GetTemporary(7, 5)->serial(), again->serial());
}

TEST_F(RenderTextureTest, MaterialParametersReachTheShader) {
    ShaderLibrary::Add(Shader::FromSource("test/tint", R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
#endif
#ifdef FRAGMENT
precision mediump float;
uniform vec4 _Tint;
uniform float _Gain;
uniform sampler2D _Second;
out vec4 fragColor;
void main() {
#if PASS == 1
    fragColor = texture(_Second, vec2(0.5));
#elif defined(HALVE)
    fragColor = _Tint * _Gain * 0.5;
#else
    fragColor = _Tint * _Gain;
#endif
}
#endif
)"));
    auto material = Material::Make("test/tint");
    material->vectors["_Tint"] = {1, 0.5f, 0, 1};
    material->floats["_Gain"] = 1;
    material->textures["_Second"] = Texture::Filled(1, 1, 0x00ff00ff);
    material->blend = BlendMode::Opaque;
    auto target = RenderTexture::Create(2, 2);
    auto first = [&] {
        auto all = target->ReadPixels();
        return std::vector<uint8_t>(all.begin(), all.begin() + 4);
    };

    Blit(Texture::White(), target.get(), material.get());
    EXPECT_EQ(first(), (std::vector<uint8_t>{255, 128, 0, 255}));
    material->keywords.insert("HALVE");
    Blit(Texture::White(), target.get(), material.get());
    EXPECT_EQ(first(), (std::vector<uint8_t>{128, 64, 0, 128}));
    Blit(Texture::White(), target.get(), material.get(), 1);
    EXPECT_EQ(first(), (std::vector<uint8_t>{0, 255, 0, 255}));
}

// A variant is compiled only where the text can tell it apart: keywords it never names (a whole
// word, not part of another) and the pass of a text without PASS share the plain program, which
// adding the same text again keeps.
TEST_F(RenderTextureTest, VariantsTheTextCannotTellApartShareOneProgram) {
    const char* source = R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
#endif
#ifdef FRAGMENT
precision mediump float;
out vec4 fragColor;
void main() {
#ifdef HALVE
    fragColor = vec4(0.5);
#else
    fragColor = vec4(1.0);
#endif
}
#endif
)";
    ShaderLibrary::Add(Shader::FromSource("test/halve", source));
    ShaderProgram* plain = &ShaderLibrary::Program("test/halve");
    ASSERT_NE(plain, &ShaderLibrary::Program(ShaderLibrary::kDefault));
    EXPECT_EQ(&ShaderLibrary::Program("test/halve", 0, {"STENCIL_SHAPE", "HALV"}), plain);
    EXPECT_EQ(&ShaderLibrary::Program("test/halve", 2), plain);
    ShaderProgram* halved = &ShaderLibrary::Program("test/halve", 0, {"HALVE"});
    EXPECT_NE(halved, plain);
    EXPECT_EQ(&ShaderLibrary::Program("test/halve", 1, {"HALVE", "MASK_OFF"}), halved);

    // Drawn through a shared program, a variant shows what its own would.
    auto material = Material::Make("test/halve");
    material->blend = BlendMode::Opaque;
    material->keywords = {"MASK_OFF"};
    auto target = RenderTexture::Create(1, 1);
    Blit(Texture::White(), target.get(), material.get());
    EXPECT_EQ(target->ReadPixels(), (std::vector<uint8_t>{255, 255, 255, 255}));
    material->keywords.insert("HALVE");
    Blit(Texture::White(), target.get(), material.get());
    EXPECT_EQ(target->ReadPixels(), (std::vector<uint8_t>{128, 128, 128, 128}));

    unsigned handle = plain->handle();
    ShaderLibrary::Add(Shader::FromSource("test/halve", source));
    EXPECT_EQ(ShaderLibrary::Program("test/halve", 0, {"MASK_OFF"}).handle(), handle);
}

// The result stars flash white through the default shader's WHITE_FILL variant:
// each channel moves from the picture's towards its alpha, and the alpha stays.
TEST_F(RenderTextureTest, TheDefaultShaderPaintsWhiteByItsFill) {
    auto picture = Texture::Filled(1, 1, 0x40200080);  // premultiplied, half covered
    auto target = RenderTexture::Create(1, 1);
    auto material = Material::Make(std::string(ShaderLibrary::kDefault));
    material->keywords.emplace(ShaderLibrary::kWhiteFill);
    material->blend = BlendMode::Opaque;
    struct Case {
        float fill;
        std::array<int, 4> shown;
    };
    for (const Case& c :
         {Case{0, {64, 32, 0, 128}}, Case{0.5f, {96, 80, 64, 128}}, Case{1, {128, 128, 128, 128}}}) {
        SCOPED_TRACE(c.fill);
        material->floats["_FillAlpha"] = c.fill;
        Blit(*picture, target.get(), material.get());
        auto pixel = target->ReadPixels();
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(pixel[i], c.shown[i], 1) << "channel " << i;
    }
}

TEST_F(RenderTextureTest, ABrokenShaderIsReportedOnceAndDrawsWithTheDefault) {
    ShaderLibrary::Add(Shader::FromSource("test/broken", "this is not GLSL"));
    auto material = Material::Make("test/broken");
    auto texture = Texture::Filled(1, 1, 0x0000ffff);
    auto target = RenderTexture::Create(1, 1);
    test::ExpectErrors errors;
    Blit(*texture, target.get(), material.get());
    Blit(*texture, target.get(), material.get());
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("test/broken"), std::string::npos);
    EXPECT_EQ(target->ReadPixels(), texture->pixels());
}

TEST_F(RenderTextureTest, WritesAPngOrSaysWhyNot) {
    std::string path = testing::TempDir() + "render_texture_test.png";
    ASSERT_TRUE(WritePng(path, 5, 3, Checker(5, 3)));
    std::ifstream file(path, std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::remove(path.c_str());

    test::ExpectErrors errors;
    EXPECT_FALSE(WritePng("/no/such/folder/x.png", 5, 3, Checker(5, 3)));
    EXPECT_FALSE(WritePng(path, 5, 4, Checker(5, 3)));
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_NE(errors.messages[0].find("/no/such/folder/x.png"), std::string::npos);
}

// A clear of the stencil alone may be skipped while nothing has written the
// stencil since the target was last cleared whole, and only then.
TEST_F(RenderTextureTest, AStencilClearIsSkippedOnlyWhileTheStencilIsUntouched) {
    const test::ClipSpaceQuad quad;
    Batcher& batcher = Batcher::Shared();
    auto target = RenderTexture::Create(4, 4);
    for (bool masked : {false, true}) {
        SCOPED_TRACE(masked ? "after a mask" : "untouched");
        batcher.Begin(target.get(), {4, 4}, glm::mat4(1));
        batcher.Clear(glm::vec4(0, 0, 0, 1));
        if (masked) {
            batcher.SetStencil({1, StencilState::Write::Increment, false});
            batcher.Add(quad.vertices, quad.indices, nullptr, nullptr);
        }
        batcher.End();

        // White where the stencil holds 1, which is nowhere once it is cleared.
        batcher.Begin(target.get(), {4, 4}, glm::mat4(1));
        batcher.Clear(std::nullopt);
        batcher.SetStencil({1});
        batcher.Add(quad.vertices, quad.indices, nullptr, nullptr);
        batcher.End();
        EXPECT_EQ(target->ReadPixels()[0], 0);
    }
}

// Consecutive draws of one shader share its program; a draw sets only the uniforms and blend that
// differ from the draw before, so each change must still reach the device, in a pass and across passes.
TEST_F(RenderTextureTest, EachDrawGetsItsOwnUniformsAndBlendInOnePass) {
    ShaderLibrary::Add(Shader::FromSource("test/flat", R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }
#endif
#ifdef FRAGMENT
precision mediump float;
uniform vec4 _Tint;
out vec4 fragColor;
void main() { fragColor = _Tint; }
#endif
)"));
    auto Half = [](float x0, float x1) {
        return std::vector<DrawVertex>{{{x0, -1, 0}, {0, 1}, glm::u8vec4(255)},
                                       {{x0, 1, 0}, {0, 0}, glm::u8vec4(255)},
                                       {{x1, 1, 0}, {1, 0}, glm::u8vec4(255)},
                                       {{x1, -1, 0}, {1, 1}, glm::u8vec4(255)}};
    };
    const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    auto red = Material::Make("test/flat");
    red->vectors["_Tint"] = {1, 0, 0, 1};
    red->blend = BlendMode::Opaque;
    auto green = Material::Make("test/flat");
    green->vectors["_Tint"] = {0, 0.5f, 0, 0.5f};
    green->blend = BlendMode::Additive;
    auto target = RenderTexture::Create(2, 1);
    Batcher& batcher = Batcher::Shared();
    auto Draw = [&] {
        batcher.Begin(target.get(), {2, 1}, glm::mat4(1));
        batcher.Clear(glm::vec4(0, 0, 1, 1));
        batcher.Add(Half(-1, 0), indices, nullptr, red.get());
        batcher.Add(Half(0, 1), indices, nullptr, green.get());
        batcher.End();
        return target->ReadPixels();
    };

    EXPECT_EQ(Draw(), (std::vector<uint8_t>{255, 0, 0, 255, 0, 128, 255, 255}));
    red->vectors["_Tint"] = {1, 1, 1, 1};
    green->blend = BlendMode::Opaque;
    EXPECT_EQ(Draw(), (std::vector<uint8_t>{255, 255, 255, 255, 0, 128, 0, 128}));
}

}  // namespace
