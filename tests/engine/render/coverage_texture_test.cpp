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

// One drawn again by its source holds in memory only what is written while the card has it.
TEST_F(CoverageTexture, DrawnAgainByItsSourceSendsOnlyWhatIsWrittenOnceTheCardHasIt) {
    std::vector<uint8_t> written(3, 0);  // what the source gives: every pixel written so far
    int asked = 0;
    auto texture = Texture::Coverage(3, 1, [&] {
        ++asked;
        return written;
    });
    ASSERT_TRUE(texture);
    auto write = [&](int x, uint8_t value) {
        written[size_t(x)] = value;
        texture->Write(x, 0, 1, 1, &value, 1);
    };
    write(0, 255);
    EXPECT_EQ(asked, 1);  // the memory it writes to starts from the source
    EXPECT_EQ(Draw(*texture, glm::u8vec4(255)),
              (std::vector<uint8_t>{255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
    write(2, 64);
    write(1, 128);
    EXPECT_EQ(Draw(*texture, glm::u8vec4(255)),
              (std::vector<uint8_t>{255, 255, 255, 255, 128, 128, 128, 128, 64, 64, 64, 64}));
    EXPECT_EQ(asked, 1);  // the card had it, so only the two pixels went

    // Read, it asks the source again: memory no longer holds it.
    EXPECT_EQ(texture->CopyArea(0, 0, 3, 1), (std::vector<uint8_t>{255, 128, 64}));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(texture->PixelAt(2, 0), 0x40404040u);

    test::ExpectErrors errors;
    uint8_t value = 1;
    texture->Write(2, 0, 2, 1, &value, 2);
    EXPECT_EQ(errors.messages,
              std::vector<std::string>{"a rectangle of 2x1 pixels at 2, 0 written outside a texture of 3x1"});
}

TEST_F(CoverageTexture, OfNoPixelsIsRefusedAndNamed) {
    test::ExpectErrors errors;
    EXPECT_FALSE(Texture::Coverage(0, 4));
    EXPECT_EQ(errors.messages, std::vector<std::string>{"a coverage texture cannot have 0x4 pixels"});
}

}  // namespace
