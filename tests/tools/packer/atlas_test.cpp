// How the packer lays a bundle's pictures on atlas pages.
#include "atlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace packer;

Picture Solid(std::string name, int width, int height, uint8_t shade) {
    Picture p;
    p.name = std::move(name);
    p.width = width;
    p.height = height;
    p.rgba.assign(size_t(width) * height * 4, shade);
    return p;
}

// A tall picture leaves room beside it that shorter ones take, rather than starting a page of
// their own: a kitchen's background and its stations then share one page, which one draw call
// can show. Every picture keeps its own pixels, and none lies over another.
TEST(AtlasPacking, ShorterPicturesFillTheRoomBesideATallOne) {
    std::vector<Picture> pictures{Solid("back", 1000, 2000, 10)};
    for (int i = 0; i < 8; ++i)
        pictures.push_back(Solid("item" + std::to_string(i), 500, 500, uint8_t(20 + i)));
    Atlas atlas = PackAtlas(pictures);
    ASSERT_EQ(atlas.pages.size(), 1u);
    const AtlasPage& page = atlas.pages[0];
    std::vector<glm::ivec4> cells;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Placement& at = atlas.placements[i];
        EXPECT_EQ(at.page, 0);
        auto texel = [](float uv, int size) { return int(std::lround(uv * float(size))); };
        glm::ivec4 cell(texel(at.uv.x, page.width), texel(at.uv.y, page.height), texel(at.uv.z, page.width),
                        texel(at.uv.w, page.height));
        EXPECT_EQ(cell.z - cell.x, pictures[i].width);
        EXPECT_EQ(cell.w - cell.y, pictures[i].height);
        for (const glm::ivec4& other : cells)
            EXPECT_FALSE(cell.x < other.z + kPadding && other.x < cell.z + kPadding &&
                         cell.y < other.w + kPadding && other.y < cell.w + kPadding)
                << pictures[i].name << " lies over another picture or its padding";
        cells.push_back(cell);
        for (glm::ivec2 corner : {glm::ivec2(cell.x, cell.y), glm::ivec2(cell.z - 1, cell.w - 1)})
            EXPECT_EQ(page.rgba[(size_t(corner.y) * page.width + corner.x) * 4], pictures[i].rgba[0])
                << pictures[i].name;
    }
}

// Once a page is full, the pictures that follow start a new one; they do not go back to
// scraps of room on an earlier page, away from the pictures of their size.
TEST(AtlasPacking, APictureTooLargeForWhatIsLeftStartsANewPage) {
    std::vector<Picture> pictures{Solid("left", 1390, 1500, 10), Solid("right", 1390, 1500, 20),
                                  Solid("counter", 900, 600, 30), Solid("pot", 200, 150, 40)};
    Atlas atlas = PackAtlas(pictures);
    ASSERT_EQ(atlas.pages.size(), 3u);
    EXPECT_EQ(atlas.placements[0].page, 0);
    EXPECT_EQ(atlas.placements[1].page, 1);
    EXPECT_EQ(atlas.placements[2].page, 2);
    EXPECT_EQ(atlas.placements[3].page, 2) << "the pot lies with the counter, not beside a background";
}

}  // namespace
