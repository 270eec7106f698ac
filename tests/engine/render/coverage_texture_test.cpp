// A coverage texture keeps a byte a pixel and draws as white premultiplied by it.

#include "engine/render/batcher.h"
#include "engine/render/draw_fixture.h"
#include "support/expect_errors.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

namespace {

using namespace engine;

class CoverageTexture : public test::DrawTest {
protected:
    // Draws the texture over the whole of a target its own size, tinted, over clear pixels.
    std::vector<uint8_t> Draw(Texture& texture, glm::u8vec4 tint) {
        auto target = RenderTexture::Create(texture.width(), texture.height());
        float w = float(texture.width()), h = float(texture.height());
        const DrawVertex quad[4] = {{{0, 0, 0}, {0, 1}, tint},
                                    {{0, h, 0}, {0, 0}, tint},
                                    {{w, h, 0}, {1, 0}, tint},
                                    {{w, 0, 0}, {1, 1}, tint}};
        const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        Batcher& batcher = Batcher::Shared();
        batcher.Begin(target.get(), {texture.width(), texture.height()}, glm::ortho(0.0f, w, 0.0f, h));
        batcher.Clear(glm::vec4(0));
        batcher.Add(quad, indices, &texture, nullptr);
        batcher.End();
        return target->ReadPixels();
    }
};

TEST_F(CoverageTexture, DrawsAsWhitePremultipliedThatItsTintColoursAndSendsEdits) {
    auto texture = Texture::Coverage(3, 1);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->coverage());
    ASSERT_EQ(texture->pixels().size(), 3u);
    texture->mutablePixels() = {255, 128, 0};
    texture->Apply();
    EXPECT_EQ(texture->PixelAt(1, 0), 0x80808080u);

    EXPECT_EQ(Draw(*texture, glm::u8vec4(255)),
              (std::vector<uint8_t>{255, 255, 255, 255, 128, 128, 128, 128, 0, 0, 0, 0}));
    EXPECT_EQ(Draw(*texture, glm::u8vec4(255, 0, 0, 255)),
              (std::vector<uint8_t>{255, 0, 0, 255, 128, 0, 0, 128, 0, 0, 0, 0}));

    // One pixel changed goes to the card alone, and shows.
    texture->mutablePixels()[2] = 64;
    texture->Apply(2, 0, 1, 1);
    EXPECT_EQ(Draw(*texture, glm::u8vec4(255)),
              (std::vector<uint8_t>{255, 255, 255, 255, 128, 128, 128, 128, 64, 64, 64, 64}));
    EXPECT_EQ(texture->CopyArea(1, 0, 2, 1), (std::vector<uint8_t>{128, 64}));
}

TEST_F(CoverageTexture, OfNoPixelsIsRefusedAndNamed) {
    test::ExpectErrors errors;
    EXPECT_FALSE(Texture::Coverage(0, 4));
    EXPECT_EQ(errors.messages, std::vector<std::string>{"a coverage texture cannot have 0x4 pixels"});
}

}  // namespace
