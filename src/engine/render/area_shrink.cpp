#include "engine/render/area_shrink.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

constexpr int kShareBits = 12;  // shares in 1/4096ths: two passes of them still fit 32 bits
constexpr int kWhole = 1 << kShareBits;
constexpr int kBandRows = 64;

// The old pixels of `row` shrunk across into `out`, four sums a pixel. N is the taps' width when
// it is known at compile time, so that the loops unroll; 0 for any other.
template <int N>
void ShrinkAcross(const uint8_t* row, const int* first, const uint16_t* shares, int width, int count,
                  uint32_t* out) {
    if constexpr (N > 0) width = N;
    for (int x = 0; x < count; ++x, out += 4) {
        const uint8_t* old = row + size_t(first[x]) * 4;
        const uint16_t* share = shares + size_t(x) * size_t(width);
        uint32_t r = 0, g = 0, b = 0, a = 0;
        for (int k = 0; k < width; ++k, old += 4) {
            uint32_t w = share[k];
            r += w * old[0];
            g += w * old[1];
            b += w * old[2];
            a += w * old[3];
        }
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = a;
    }
}

// One new row from the kept rows it is made of.
template <int N>
void ShrinkDown(const uint32_t* const* rows, const uint16_t* share, int width, size_t count, uint8_t* out) {
    if constexpr (N > 0) width = N;
    constexpr uint32_t kHalf = 1u << (2 * kShareBits - 1);
    for (size_t i = 0; i < count; ++i) {
        // At most 255 * 4096 * 4096 plus the half for rounding: within 32 bits.
        uint32_t sum = kHalf;
        for (int k = 0; k < width; ++k) sum += share[k] * rows[k][i];
        out[i] = uint8_t(sum >> (2 * kShareBits));
    }
}

}  // namespace

AreaShrink::Taps AreaShrink::TapsFor(int from, int to) {
    // In 1/to of an old pixel, new pixel i covers [i * from, (i + 1) * from) and old pixel k covers
    // [k * to, (k + 1) * to): whole numbers, so the shares are exact before they are rounded.
    std::vector<std::vector<int>> shares(static_cast<size_t>(to));
    std::vector<int> firsts(static_cast<size_t>(to));
    Taps taps;
    for (int i = 0; i < to; ++i) {
        int64_t begin = int64_t(i) * from, end = begin + from;
        int first = int(begin / to), last = int((end + to - 1) / to);  // old pixels [first, last)
        firsts[size_t(i)] = first;
        int total = 0;
        size_t largest = 0;
        for (int k = first; k < last; ++k) {
            int64_t overlap = std::min(end, int64_t(k + 1) * to) - std::max(begin, int64_t(k) * to);
            int share = int((overlap * kWhole + from / 2) / from);
            total += share;
            if (shares[size_t(i)].empty() || share > shares[size_t(i)][largest])
                largest = shares[size_t(i)].size();
            shares[size_t(i)].push_back(share);
        }
        // Rounding may leave the shares a little off a whole: the largest takes up the difference,
        // so that a plain colour stays exactly that colour.
        shares[size_t(i)][largest] += kWhole - total;
        taps.width = std::max(taps.width, last - first);
    }
    // Every new pixel takes the same number of old ones, the extra ones with no share, so the
    // loops over them are all alike; near the far edge they start earlier to stay inside.
    for (int i = 0; i < to; ++i) {
        int first = std::min(firsts[size_t(i)], from - taps.width);
        taps.first.push_back(first);
        size_t lead = size_t(firsts[size_t(i)] - first);
        for (size_t k = 0; k < size_t(taps.width); ++k) {
            bool covered = k >= lead && k - lead < shares[size_t(i)].size();
            taps.share.push_back(uint16_t(covered ? shares[size_t(i)][k - lead] : 0));
        }
    }
    return taps;
}

AreaShrink::AreaShrink(glm::ivec2 from, glm::ivec2 to, Band out)
    : from_(from),
      to_(to),
      out_(std::move(out)),
      across_(TapsFor(from.x, to.x)),
      down_(TapsFor(from.y, to.y)) {
    assert(to.x >= 1 && to.y >= 1 && to.x <= from.x && to.y <= from.y);
    // A row is kept until the last new row that needs it is out: as many as a new row takes.
    kept_.assign(size_t(down_.width), std::vector<uint32_t>(size_t(to.x) * 4));
    rows_.resize(size_t(down_.width));
    band_.resize(size_t(to.x) * 4 * size_t(std::min(kBandRows, to.y)));
}

void AreaShrink::Add(int rows, const uint8_t* pixels) {
    const size_t rowBytes = size_t(from_.x) * 4;
    auto across = across_.width == 2   ? ShrinkAcross<2>
                  : across_.width == 3 ? ShrinkAcross<3>
                                       : ShrinkAcross<0>;
    for (int r = 0; r < rows && rowsIn_ < from_.y; ++r) {
        across(pixels + rowBytes * size_t(r), across_.first.data(), across_.share.data(), across_.width,
               to_.x, kept_[size_t(rowsIn_) % kept_.size()].data());
        ++rowsIn_;
        Emit();
    }
}

void AreaShrink::Emit() {
    auto down = down_.width == 2 ? ShrinkDown<2> : down_.width == 3 ? ShrinkDown<3> : ShrinkDown<0>;
    const int width = down_.width;
    while (rowsOut_ < to_.y && down_.first[size_t(rowsOut_)] + width <= rowsIn_) {
        size_t y = size_t(rowsOut_);
        for (int k = 0; k < width; ++k)
            rows_[size_t(k)] = kept_[size_t(down_.first[y] + k) % kept_.size()].data();
        down(rows_.data(), &down_.share[y * size_t(width)], width, size_t(to_.x) * 4,
             &band_[size_t(bandRows_) * size_t(to_.x) * 4]);
        ++rowsOut_;
        if (++bandRows_ == kBandRows || rowsOut_ == to_.y) {
            out_(bandFirst_, bandRows_, band_.data());
            bandFirst_ = rowsOut_;
            bandRows_ = 0;
        }
    }
}

std::vector<uint8_t> ShrinkByArea(glm::ivec2 from, glm::ivec2 to, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out(size_t(to.x) * size_t(to.y) * 4);
    AreaShrink shrink(from, to, [&](int firstRow, int rows, const uint8_t* band) {
        std::copy(band, band + size_t(rows) * size_t(to.x) * 4, &out[size_t(firstRow) * size_t(to.x) * 4]);
    });
    shrink.Add(from.y, pixels.data());
    return out;
}

}  // namespace engine
