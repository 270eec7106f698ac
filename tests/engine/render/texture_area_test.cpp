// Reading part of a picture: from pixels in memory, or from a source that must not be kept.
#include "engine/render/texture.h"

#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Texture;

// The two sides differ, so swapped axes or a wrong row stride would change the bytes compared.
constexpr int kWidth = 6, kHeight = 5;

// Every byte different: pixel (x, y) is x, y, 10 x + y, 255.
std::vector<uint8_t> Numbered() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels.insert(pixels.end(), {uint8_t(x), uint8_t(y), uint8_t(10 * x + y), 255});
    return pixels;
}

// Builds the expected bytes of a rectangle pixel by pixel, without the code under test. It checks
// no bounds, so the rectangle must lie inside the picture.
std::vector<uint8_t> Area(int x0, int y0, int width, int height) {
    std::vector<uint8_t> all = Numbered(), out;
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) {
            // Rows lie end to end at four bytes a pixel: (1, 2) starts at byte (2 * 6 + 1) * 4 =
            // 52 and reads 1, 2, 12, 255.
            const uint8_t* p = &all[(size_t(y) * kWidth + size_t(x)) * 4];
            out.insert(out.end(), p, p + 4);
        }
    return out;
}

TEST(TextureArea, CopiesARectangleAndASourceIsAskedAgainEachTimeAsNothingIsKept) {
    // Both callbacks hold this one counter, so it tells how often the pixels were asked for,
    // whichever callback was used.
    auto asked = std::make_shared<int>(0);
    auto whole = [asked] {
        ++*asked;
        return Numbered();
    };
    auto inBands = [asked](const Texture::Band& band) {
        ++*asked;
        auto all = Numbered();
        // Bands start at rows 0, 2 and 4; the last holds min(2, 5 - 4) = 1 row, so a short final
        // band is covered too.
        for (int row = 0; row < kHeight; row += 2)
            band(row, std::min(2, kHeight - row), &all[size_t(row) * kWidth * 4]);
        return true;
    };
    struct Case {
        std::string name;
        std::shared_ptr<Texture> texture;
        int asksEachTime;
    };
    // The banded texture is given both callbacks, yet one ask per read is expected: a read may use
    // one of them, not both.
    for (Case& c : std::vector<Case>{
             {"in memory", Texture::FromPixels(kWidth, kHeight, Numbered()), 0},
             {"from a source", Texture::FromSource(kWidth, kHeight, whole), 1},
             {"in bands", Texture::FromSource(kWidth, kHeight, whole, Texture::Filter::Linear, inBands),
              1}}) {
        SCOPED_TRACE(c.name);
        *asked = 0;
        EXPECT_EQ(c.texture->CopyArea(1, 2, 3, 2), Area(1, 2, 3, 2));
        EXPECT_EQ(c.texture->CopyArea(0, 0, kWidth, kHeight), Numbered());
        EXPECT_EQ(*asked, 2 * c.asksEachTime) << "the pixels read are not held";
    }
}

TEST(TextureArea, ARectangleOutsideIsNamedAndAFailedSourceGivesClearPixels) {
    auto texture = Texture::FromPixels(kWidth, kHeight, Numbered());
    {
        test::ExpectErrors errors;
        // Columns 4 to 6 are wanted but the last one is 5, so the result is empty rather than cut
        // to fit.
        EXPECT_TRUE(texture->CopyArea(4, 0, 3, 1).empty());
        // A width of zero is refused with an error as well, which makes the second message.
        EXPECT_TRUE(texture->CopyArea(0, 0, 0, 1).empty());
        ASSERT_EQ(errors.messages.size(), 2u);
        EXPECT_EQ(errors.messages[0], "a rectangle of 3x1 pixels at 4, 0 lies outside a texture of 6x5");
    }
    auto failing = Texture::FromSource(
        kWidth, kHeight, [] { return std::vector<uint8_t>(); }, Texture::Filter::Linear,
        [](const Texture::Band& band) {
            auto all = Numbered();
            band(0, 1, all.data());  // a row, then the rest cannot be had
            return false;
        });
    // Four pixels of four bytes give 16 zeros. Row 0 did arrive before the failure, with alpha
    // 255, so what was delivered must be dropped.
    EXPECT_EQ(failing->CopyArea(0, 0, 2, 2), std::vector<uint8_t>(16, 0));
    EXPECT_EQ(failing->PixelAt(0, 0), 0u) << "clear from then on";
}

}  // namespace
