#include "engine/render/frame_changes.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

uint64_t WordAt(const unsigned char* p) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

}  // namespace

void Digest::Add(const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    // Long runs (every vertex of a frame comes through here) go 32 bytes a step, into four lanes
    // that do not wait on each other's multiplies, and then into the state in order.
    if (size >= 32) {
        uint64_t lanes[4] = {state_, state_ + 1, state_ + 2, state_ + 3};
        for (; size >= 32; p += 32, size -= 32) {
            for (size_t i = 0; i < 4; ++i) lanes[i] = Mix(lanes[i], WordAt(p + 8 * i));
        }
        for (uint64_t lane : lanes) state_ = Mix(state_, lane);
    }
    for (; size >= 8; p += 8, size -= 8) state_ = Mix(state_, WordAt(p));
    uint64_t tail = size;
    for (size_t i = 0; i < size; ++i) tail |= uint64_t(p[i]) << (8 * (i + 1));
    state_ = Mix(state_, tail);
}

namespace {

int64_t Area(const FrameChanges::Rect& r) { return int64_t(r.z - r.x) * int64_t(r.w - r.y); }

FrameChanges::Rect Union(const FrameChanges::Rect& a, const FrameChanges::Rect& b) {
    return {glm::min(glm::ivec2(a), glm::ivec2(b)), glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

bool Overlap(const FrameChanges::Rect& a, const FrameChanges::Rect& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

// The whole pixels of bounds on the target, none when they cover none; bounds that are not
// numbers cover the whole target.
std::optional<FrameChanges::Rect> Pixels(const glm::vec4& bounds, glm::ivec2 size) {
    if (std::isnan(bounds.x) || std::isnan(bounds.y) || std::isnan(bounds.z) || std::isnan(bounds.w))
        return FrameChanges::Rect(0, 0, size);
    glm::vec2 low = glm::max(glm::vec2(bounds.x, bounds.y), glm::vec2(0));
    glm::vec2 high = glm::min(glm::vec2(bounds.z, bounds.w), glm::vec2(size));
    if (!(high.x > low.x && high.y > low.y)) return std::nullopt;
    return FrameChanges::Rect(glm::ivec2(glm::floor(low)), glm::ivec2(glm::ceil(high)));
}

// More rectangles than are worth weighing pair by pair, strewn apart: those whose middles share
// a cell of a grid over the target join first.
void JoinByCell(std::vector<FrameChanges::Rect>& rects, glm::ivec2 size) {
    constexpr int kCells = 16;
    std::vector<std::optional<FrameChanges::Rect>> cells(size_t{kCells} * kCells);
    for (const FrameChanges::Rect& r : rects) {
        glm::ivec2 middle = (glm::ivec2(r.x, r.y) + glm::ivec2(r.z, r.w)) / 2;
        glm::ivec2 cell = glm::clamp(middle * kCells / glm::max(size, 1), 0, kCells - 1);
        auto& joined = cells[(size_t(cell.y) * kCells) + size_t(cell.x)];
        joined = joined ? Union(*joined, r) : r;
    }
    rects.clear();
    for (const auto& cell : cells)
        if (cell) rects.push_back(*cell);
}

// Overlapping rectangles join, or what lies in both would be drawn twice. Changes mostly pile up
// where something moved, so this leaves far fewer to weigh pair by pair.
void JoinOverlapping(std::vector<FrameChanges::Rect>& rects) {
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size();) {
            if (!Overlap(rects[i], rects[j])) {
                ++j;
                continue;
            }
            rects[i] = Union(rects[i], rects[j]);
            rects.erase(rects.begin() + std::ptrdiff_t(j));
            j = i + 1;  // grown, it may now overlap those it missed
        }
    }
}

// Two rectangles cost their own pixels and a pass over the draws that touch each; joined, one
// pass but also the pixels between them. Rectangles that come to overlap by a join join too.
void JoinWhereCheaper(std::vector<FrameChanges::Rect>& rects, int64_t pixelsPerRect, size_t most) {
    constexpr int64_t kMustJoin = std::numeric_limits<int64_t>::min();
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    auto cost = [&](size_t a, size_t b) {
        if (Overlap(rects[a], rects[b])) return kMustJoin;
        return Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
    };
    // Each rectangle's cheapest partner, kept up to date as they join.
    std::vector<bool> joined(rects.size(), false);
    std::vector<size_t> partner(rects.size(), kNone);
    std::vector<int64_t> partnerCost(rects.size(), std::numeric_limits<int64_t>::max());
    auto findPartner = [&](size_t a) {
        partner[a] = kNone;
        partnerCost[a] = std::numeric_limits<int64_t>::max();
        for (size_t b = 0; b < rects.size(); ++b) {
            if (b == a || joined[b]) continue;
            if (int64_t c = cost(a, b); c < partnerCost[a]) {
                partnerCost[a] = c;
                partner[a] = b;
            }
        }
    };
    for (size_t a = 0; a < rects.size(); ++a) findPartner(a);
    for (size_t left = rects.size(); left > 1; --left) {
        size_t a = kNone;
        for (size_t i = 0; i < rects.size(); ++i)
            if (!joined[i] && (a == kNone || partnerCost[i] < partnerCost[a])) a = i;
        if (partnerCost[a] != kMustJoin && partnerCost[a] >= pixelsPerRect && left <= most) break;
        // The earlier keeps the pair, so that rectangles stay in the order they came.
        size_t b = partner[a];
        if (b < a) std::swap(a, b);
        rects[a] = Union(rects[a], rects[b]);
        joined[b] = true;
        findPartner(a);
        for (size_t i = 0; i < rects.size(); ++i) {
            if (joined[i] || i == a) continue;
            if (partner[i] == a || partner[i] == b) {
                findPartner(i);
            } else if (int64_t c = cost(i, a); c < partnerCost[i]) {
                partnerCost[i] = c;
                partner[i] = a;
            }
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < rects.size(); ++i)
        if (!joined[i]) rects[kept++] = rects[i];
    rects.resize(kept);
}

// Takes `cover` out of the pieces: what of each lies outside it, as up to four rectangles.
void Subtract(std::vector<FrameChanges::Rect>& pieces, const FrameChanges::Rect& cover) {
    for (size_t i = 0; i < pieces.size();) {
        FrameChanges::Rect r = pieces[i];
        if (!Overlap(r, cover)) {
            ++i;
            continue;
        }
        pieces[i] = pieces.back();
        pieces.pop_back();
        // The new pieces lie outside the cover: looked at again, they stay.
        int y0 = std::max(r.y, cover.y), y1 = std::min(r.w, cover.w);
        if (r.y < cover.y) pieces.emplace_back(r.x, r.y, r.z, cover.y);
        if (cover.w < r.w) pieces.emplace_back(r.x, cover.w, r.z, r.w);
        if (r.x < cover.x) pieces.emplace_back(r.x, y0, cover.x, y1);
        if (cover.z < r.z) pieces.emplace_back(cover.z, y0, r.z, y1);
    }
}

}  // namespace

void FrameChanges::Mark(uint64_t digest, const glm::vec4& pixelBounds, std::span<const Rect> covers,
                        bool settled) {
    now_.marks.push_back({digest, pixelBounds, now_.covers.size(), covers.size(), settled});
    now_.covers.insert(now_.covers.end(), covers.begin(), covers.end());
}

bool FrameChanges::MarkAgain(uint64_t digest, glm::vec4& pixelBounds) {
    size_t at = now_.marks.size();
    if (at >= last_.marks.size() || last_.marks[at].digest != digest || !last_.marks[at].settled)
        return false;
    const Entry& last = last_.marks[at];
    pixelBounds = last.bounds;
    auto covers = std::span(last_.covers).subspan(last.firstCover, last.coverCount);
    Mark(digest, pixelBounds, covers);
    return true;
}

void FrameChanges::TakeVisible(const Frame& frame, size_t mark, glm::ivec2 size, std::vector<Rect>& out) {
    auto whole = Pixels(frame.marks[mark].bounds, size);
    if (!whole) return;
    // The pieces keep their room from mark to mark: a busy frame takes thousands.
    std::vector<Rect>& pieces = pieces_;
    pieces.assign(1, *whole);
    // The covers lie in the order of their marks: those of the later marks are all that follow
    // this mark's own. Few marks have any, so they are run through rather than the marks.
    const Entry& own = frame.marks[mark];
    for (size_t c = own.firstCover + own.coverCount; c < frame.covers.size() && !pieces.empty(); ++c)
        Subtract(pieces, frame.covers[c]);
    out.insert(out.end(), pieces.begin(), pieces.end());
}

std::vector<FrameChanges::Rect> FrameChanges::Finish(glm::ivec2 size, bool everything) {
    std::vector<Rect> rects;
    if (everything || now_.marks.size() != last_.marks.size()) {
        rects.emplace_back(0, 0, size);
    } else {
        // A pixel that a later, unchanged opaque drawing covers in both frames is the same in both.
        for (size_t i = 0; i < now_.marks.size(); ++i) {
            if (now_.marks[i].digest == last_.marks[i].digest) continue;
            TakeVisible(now_, i, size, rects);
            TakeVisible(last_, i, size, rects);
        }
    }
    std::swap(now_, last_);
    now_.marks.clear();
    now_.covers.clear();

    if (rects.size() > kManyRects) {
        // Piled up where something large moved, they fill most of the one rectangle round them
        // all (counting what overlaps more than once), and it costs the least to weigh.
        Rect all = rects[0];
        int64_t sum = 0;
        for (const Rect& r : rects) {
            all = Union(all, r);
            sum += Area(r);
        }
        if (sum * 2 >= Area(all)) {
            rects.assign(1, all);
        } else {
            JoinByCell(rects, size);
        }
    }
    JoinOverlapping(rects);
    JoinWhereCheaper(rects, int64_t(size.x) * size.y / kRectsWorthTheWhole, kMostRects);
    return rects;
}

}  // namespace engine
