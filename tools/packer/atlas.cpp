#include "atlas.h"

#include "pack_error.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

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

// The room left on a page: every largest free rectangle (x, y, width, height), which may
// overlap one another, so that a picture can go into any hole the others left.
class PageRoom {
public:
    explicit PageRoom(glm::ivec2 size) : free_{{0, 0, size.x, size.y}} {}

    // The free spot nearest the top, then the left, for a cell of `size`; none when it fits nowhere.
    std::optional<glm::ivec2> Find(glm::ivec2 size) const {
        std::optional<glm::ivec2> best;
        for (const glm::ivec4& f : free_) {
            if (size.x > f.z || size.y > f.w) continue;
            if (!best || f.y < best->y || (f.y == best->y && f.x < best->x)) best = glm::ivec2(f.x, f.y);
        }
        return best;
    }

    // Takes a cell out of every free rectangle it overlaps, keeping what remains on each side.
    void Take(glm::ivec2 at, glm::ivec2 size) {
        std::vector<glm::ivec4> next;
        for (const glm::ivec4& f : free_) {
            if (at.x >= f.x + f.z || at.x + size.x <= f.x || at.y >= f.y + f.w || at.y + size.y <= f.y) {
                next.push_back(f);
                continue;
            }
            if (at.x > f.x) next.emplace_back(f.x, f.y, at.x - f.x, f.w);
            if (at.x + size.x < f.x + f.z)
                next.emplace_back(at.x + size.x, f.y, f.x + f.z - at.x - size.x, f.w);
            if (at.y > f.y) next.emplace_back(f.x, f.y, f.z, at.y - f.y);
            if (at.y + size.y < f.y + f.w)
                next.emplace_back(f.x, at.y + size.y, f.z, f.y + f.w - at.y - size.y);
        }
        // A rectangle inside another adds no room (of two equal ones, the first stays).
        auto inside = [](const glm::ivec4& a, const glm::ivec4& b) {
            return a.x >= b.x && a.y >= b.y && a.x + a.z <= b.x + b.z && a.y + a.w <= b.y + b.w;
        };
        free_.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool contained = false;
            for (size_t j = 0; j < next.size() && !contained; ++j)
                contained = j != i && inside(next[i], next[j]) && (next[i] != next[j] || j < i);
            if (!contained) free_.push_back(next[i]);
        }
    }

private:
    std::vector<glm::ivec4> free_;
};

// Packs the pictures of one group onto pages of their own, appended to the atlas. The tallest
// go first, each into the highest free spot of the page being filled, which takes pictures
// into the holes that taller ones left; a new page starts once one fits there no more, so
// pictures of like size, mostly drawn together, share a page.
void PackGroup(const std::vector<Picture>& pictures, std::vector<size_t> order, Atlas& atlas) {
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
    // The page width follows the total area, so that a small bundle's page is about square.
    int pageWidth = 64;
    while (pageWidth < kMaxPage && (pageWidth < widest || double(pageWidth) * pageWidth < area * 1.15))
        pageWidth *= 2;

    struct Spot {
        size_t picture;
        glm::ivec2 at;
    };
    std::vector<std::vector<Spot>> pages;
    std::vector<glm::ivec2> used;
    std::optional<PageRoom> room;
    for (size_t index : order) {
        const Picture& p = pictures[index];
        glm::ivec2 cell(p.width + 2 * kPadding, p.height + 2 * kPadding);
        std::optional<glm::ivec2> at = room ? room->Find(cell) : std::nullopt;
        if (!at) {
            room.emplace(glm::ivec2(pageWidth, kMaxPage));
            pages.emplace_back();
            used.emplace_back(0);
            at = glm::ivec2(0);
        }
        room->Take(*at, cell);
        pages.back().push_back({index, *at});
        used.back() = glm::max(used.back(), *at + cell);
    }

    for (size_t n = 0; n < pages.size(); ++n) {
        AtlasPage page;
        page.width = RoundUp4(used[n].x);
        page.height = RoundUp4(used[n].y);
        page.rgba.assign(size_t(page.width) * page.height * 4, 0);
        for (auto& spot : pages[n]) {
            const Picture& p = pictures[spot.picture];
            Blit(p, page, spot.at.x, spot.at.y);
            float left = float(spot.at.x + kPadding), top = float(spot.at.y + kPadding);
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
