#pragma once
// What changed on a target between two frames. Each drawing added to the
// target, and each clear, leaves a mark: a digest of everything that decides
// its pixels, the pixels it may touch, and those it paints over whole with
// opaque colour. When both frames left as many marks, only the marks that
// differ changed the picture, in their old and their new place, less what a
// later opaque drawing of the same frame hides (a lantern swaying behind a
// dialog changes nothing on the screen); otherwise the whole target did. A
// mark's digest must decide what it paints over, so that the same digest in
// both frames hides the same pixels in both. Changes far apart stay
// apart, as rectangles of their own, so that two small movements at opposite
// corners, or confetti strewn over the screen, do not redraw all that lies
// between them.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace engine {

// A 64-bit digest built up from plain bytes.
class Digest {
public:
    void Add(const void* bytes, size_t size);
    // A value of up to a word takes the steps that Add of its bytes takes, here where the size
    // is known: each drawing of each frame adds a score of them.
    template <class T>
    void Add(const T& value) {
        if constexpr (sizeof(T) == 8) {
            uint64_t word;
            std::memcpy(&word, &value, 8);
            state_ = Mix(Mix(state_, word), 0);
        } else if constexpr (sizeof(T) < 8) {
            unsigned char bytes[sizeof(T)];
            std::memcpy(bytes, &value, sizeof(T));
            uint64_t tail = sizeof(T);
            for (size_t i = 0; i < sizeof(T); ++i) tail |= uint64_t(bytes[i]) << (8 * (i + 1));
            state_ = Mix(state_, tail);
        } else {
            Add(&value, sizeof(T));
        }
    }
    template <class T>
    void AddAll(std::span<const T> values) {
        Add(values.data(), values.size_bytes());
    }
    uint64_t value() const { return state_; }

private:
    // One word into a digest's state: for a given state a different word always gives a
    // different state, and for a given word a different state does too, so a change anywhere
    // moves the value.
    static uint64_t Mix(uint64_t state, uint64_t word) {
        state ^= word * 0xff51afd7ed558ccdull;
        return (state << 29 | state >> 35) * 0xc4ceb9fe1a85ec53ull;
    }

    uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

class FrameChanges {
public:
    // Pixels x0, y0, x1, y1 from the lower left, ends excluded.
    using Rect = glm::ivec4;

    // `covers` are pixels that the drawing paints over with opaque colour, whatever lay beneath.
    // `settled` is false while the covers may still grow under the same digest (a texture whose
    // opacity is not known until it is on the card): such a mark is never taken again.
    void Mark(uint64_t digest, const glm::vec4& pixelBounds, std::span<const Rect> covers = {},
              bool settled = true);
    // Marks a drawing whose digest is that of the last frame's mark at the same place, with that
    // mark's bounds and covers (given back in `pixelBounds`), so that a still drawing need not
    // have them worked out again; false, marking nothing, when the digests differ.
    bool MarkAgain(uint64_t digest, glm::vec4& pixelBounds);
    // Each rectangle sends the draws that touch it once more, and joining two sends what lies
    // between them. Two join when that adds less than this share of the target's pixels, and
    // always beyond kMostRects; more than kManyRects are first joined roughly, by where they
    // lie, or into one when they fill most of what they span.
    static constexpr int64_t kRectsWorthTheWhole = 512;
    static constexpr size_t kMostRects = 32;
    static constexpr size_t kManyRects = 64;

    // Ends the frame: the rectangles of `size` whose pixels may differ from the last frame's (at
    // most kMostRects, not overlapping), none when nothing changed. `everything` makes it the
    // whole target.
    std::vector<Rect> Finish(glm::ivec2 size, bool everything);

private:
    struct Entry {
        uint64_t digest;
        glm::vec4 bounds;
        size_t firstCover, coverCount;  // into the frame's covers
        bool settled;
    };
    struct Frame {
        std::vector<Entry> marks;
        std::vector<Rect> covers;
    };
    // The pixels of a mark's bounds that no later mark of its frame covers.
    void TakeVisible(const Frame& frame, size_t mark, glm::ivec2 size, std::vector<Rect>& out);
    Frame now_, last_;
    std::vector<Rect> pieces_;  // TakeVisible's
};

}  // namespace engine
