#include "atlas.h"

#include "pack_error.h"

#include <algorithm>
#include <map>

namespace packer {
namespace {

int RoundUp4(int v) { return (v + 3) & ~3; }

// Copies a picture into its cell, then repeats its outer pixels across the padding.
void Blit(const Picture& picture, AtlasPage& page, int cellX, int cellY) {
    int cellW = picture.width + 2 * kPadding, cellH = picture.height + 2 * kPadding;
    for (int cy = 0; cy < cellH; ++cy) {
        int sy = std::clamp(cy - kPadding, 0, picture.height - 1);
        for (int cx = 0; cx < cellW; ++cx) {
            int sx = std::clamp(cx - kPadding, 0, picture.width - 1);
            const uint8_t* from = &picture.rgba[(size_t(sy) * picture.width + sx) * 4];
            uint8_t* to = &page.rgba[(size_t(cellY + cy) * page.width + cellX + cx) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

// Packs the pictures of one group onto pages of their own, appended to the atlas.
void PackGroup(const std::vector<Picture>& pictures, std::vector<size_t> order, Atlas& atlas) {
    // Tallest first on shelves; the page width follows the total area.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return pictures[a].height != pictures[b].height ? pictures[a].height > pictures[b].height : a < b;
    });
    double area = 0;
    int widest = 0;
    for (size_t index : order) {
        const Picture& p = pictures[index];
        int w = p.width + 2 * kPadding, h = p.height + 2 * kPadding;
        if (w > kMaxPage || h > kMaxPage)
            Fail(p.where, "'{}' is {} x {} pixels, more than an atlas page holds", p.name, p.width, p.height);
        area += double(w) * h;
        widest = std::max(widest, w);
    }
    int shelfWidth = 64;
    while (shelfWidth < kMaxPage && (shelfWidth < widest || double(shelfWidth) * shelfWidth < area * 1.15))
        shelfWidth *= 2;

    struct Spot {
        size_t picture;
        int x, y;
    };
    std::vector<std::vector<Spot>> pages(1);
    std::vector<int> usedWidth{0}, usedHeight{0};
    int x = 0, y = 0, shelfHeight = 0;
    for (size_t index : order) {
        const Picture& p = pictures[index];
        int w = p.width + 2 * kPadding, h = p.height + 2 * kPadding;
        if (x + w > shelfWidth) {
            x = 0;
            y += shelfHeight;
            shelfHeight = 0;
        }
        if (y + h > kMaxPage) {
            pages.emplace_back();
            usedWidth.push_back(0);
            usedHeight.push_back(0);
            x = y = shelfHeight = 0;
        }
        pages.back().push_back({index, x, y});
        usedWidth.back() = std::max(usedWidth.back(), x + w);
        usedHeight.back() = std::max(usedHeight.back(), y + h);
        x += w;
        shelfHeight = std::max(shelfHeight, h);
    }

    for (size_t n = 0; n < pages.size(); ++n) {
        AtlasPage page;
        page.width = RoundUp4(usedWidth[n]);
        page.height = RoundUp4(usedHeight[n]);
        page.rgba.assign(size_t(page.width) * page.height * 4, 0);
        for (auto& spot : pages[n]) {
            const Picture& p = pictures[spot.picture];
            Blit(p, page, spot.x, spot.y);
            float left = float(spot.x + kPadding), top = float(spot.y + kPadding);
            atlas.placements[spot.picture] = {
                int(atlas.pages.size()),
                {left / page.width, top / page.height, (left + p.width) / page.width,
                 (top + p.height) / page.height}};
        }
        atlas.pages.push_back(std::move(page));
    }
}

}  // namespace

Atlas PackAtlas(const std::vector<Picture>& pictures, const std::vector<int>& groups) {
    Atlas atlas;
    atlas.placements.resize(pictures.size());
    std::map<int, std::vector<size_t>> members;
    for (size_t i = 0; i < pictures.size(); ++i) members[groups.empty() ? 0 : groups.at(i)].push_back(i);
    for (auto& [group, indices] : members) PackGroup(pictures, std::move(indices), atlas);
    return atlas;
}

}  // namespace packer
