#include "engine/render/frame_changes.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// One word into a digest's state: for a given state a different word always gives a different
// state, and for a given word a different state does too, so a change anywhere moves the value.
uint64_t Mix(uint64_t state, uint64_t word) {
    state ^= word * 0xff51afd7ed558ccdull;
    return (state << 29 | state >> 35) * 0xc4ceb9fe1a85ec53ull;
}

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

}  // namespace

std::vector<FrameChanges::Rect> FrameChanges::Finish(glm::ivec2 size, bool everything) {
    std::vector<Rect> rects;
    auto take = [&](const glm::vec4& bounds) {
        if (auto r = Pixels(bounds, size)) rects.push_back(*r);
    };
    if (everything || marks_.size() != last_.size()) {
        take(glm::vec4(0, 0, size));
    } else {
        for (size_t i = 0; i < marks_.size(); ++i) {
            if (marks_[i].digest == last_[i].digest) continue;
            take(marks_[i].bounds);
            take(last_[i].bounds);
        }
    }
    std::swap(marks_, last_);
    marks_.clear();

    // Many changes: one rectangle round them all, without weighing every pair.
    if (rects.size() > kManyRects) {
        for (size_t i = 1; i < rects.size(); ++i) rects[0] = Union(rects[0], rects[i]);
        rects.resize(1);
    }
    // Overlapping rectangles join; then, while too many remain, the pair that grows least by joining.
    while (rects.size() > 1) {
        size_t bestA = 0, bestB = 0;
        int64_t bestGrowth = -1;
        bool overlapping = false;
        for (size_t i = 0; i < rects.size() && !overlapping; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                overlapping = Overlap(rects[i], rects[j]);
                int64_t growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (overlapping || bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = i;
                    bestB = j;
                }
                if (overlapping) break;
            }
        }
        if (!overlapping && rects.size() <= kMostRects) break;
        rects[bestA] = Union(rects[bestA], rects[bestB]);
        rects.erase(rects.begin() + std::ptrdiff_t(bestB));
    }
    return rects;
}

}  // namespace engine
