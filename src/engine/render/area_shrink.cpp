#include "engine/render/area_shrink.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

constexpr int kShareBits = 12;  // shares in 1/4096ths: two passes of them still fit 32 bits
constexpr int kWhole = 1 << kShareBits;
constexpr int kBandRows = 64;

}  // namespace

AreaShrink::Taps AreaShrink::TapsFor(int from, int to) {
    // In 1/to of an old pixel, new pixel i covers [i * from, (i + 1) * from) and old pixel k covers
    // [k * to, (k + 1) * to): whole numbers, so the shares are exact before they are rounded.
    Taps taps;
    for (int i = 0; i < to; ++i) {
        int64_t begin = int64_t(i) * from, end = begin + from;
        int first = int(begin / to), last = int((end + to - 1) / to);  // old pixels [first, last)
        taps.first.push_back(first);
        taps.count.push_back(last - first);
        taps.start.push_back(int(taps.share.size()));
        int total = 0, largest = 0, largestShare = -1;
        for (int k = first; k < last; ++k) {
            int64_t overlap = std::min(end, int64_t(k + 1) * to) - std::max(begin, int64_t(k) * to);
            int share = int((overlap * kWhole + from / 2) / from);
            total += share;
            if (share > largestShare) {
                largest = k - first;
                largestShare = share;
            }
            taps.share.push_back(uint16_t(share));
        }
        // Rounding may leave the shares a little off a whole: the largest takes up the difference,
        // so that a plain colour stays exactly that colour.
        taps.share[size_t(taps.start.back() + largest)] += uint16_t(kWhole - total);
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
    // A row is kept until the last new row that needs it is out; no new row needs more than the most taps.
    int most = *std::max_element(down_.count.begin(), down_.count.end());
    kept_.assign(size_t(most), std::vector<uint32_t>(size_t(to.x) * 4));
    rows_.resize(size_t(most));
    band_.resize(size_t(to.x) * 4 * size_t(std::min(kBandRows, to.y)));
}

void AreaShrink::Add(int rows, const uint8_t* pixels) {
    const size_t rowBytes = size_t(from_.x) * 4;
    for (int r = 0; r < rows && rowsIn_ < from_.y; ++r) {
        const uint8_t* row = pixels + rowBytes * size_t(r);
        uint32_t* across = kept_[size_t(rowsIn_) % kept_.size()].data();
        for (int x = 0; x < to_.x; ++x) {
            const uint8_t* old = row + size_t(across_.first[size_t(x)]) * 4;
            const uint16_t* share = &across_.share[size_t(across_.start[size_t(x)])];
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < across_.count[size_t(x)]; ++k, old += 4) {
                for (int c = 0; c < 4; ++c) sum[c] += uint32_t(share[k]) * old[c];
            }
            std::copy(sum, sum + 4, across + size_t(x) * 4);
        }
        ++rowsIn_;
        Emit();
    }
}

void AreaShrink::Emit() {
    constexpr uint32_t kHalf = 1u << (2 * kShareBits - 1);
    while (rowsOut_ < to_.y && down_.first[size_t(rowsOut_)] + down_.count[size_t(rowsOut_)] <= rowsIn_) {
        size_t y = size_t(rowsOut_);
        uint8_t* to = &band_[size_t(bandRows_) * size_t(to_.x) * 4];
        const uint16_t* share = &down_.share[size_t(down_.start[y])];
        int count = down_.count[y];
        const uint32_t** rows = rows_.data();
        for (int k = 0; k < count; ++k) rows[k] = kept_[size_t(down_.first[y] + k) % kept_.size()].data();
        for (size_t i = 0; i < size_t(to_.x) * 4; ++i) {
            // At most 255 * 4096 * 4096 plus the half for rounding: within 32 bits.
            uint32_t sum = kHalf;
            for (int k = 0; k < count; ++k) sum += share[k] * rows[k][i];
            to[i] = uint8_t(sum >> (2 * kShareBits));
        }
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
