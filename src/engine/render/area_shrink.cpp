#include "engine/render/area_shrink.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

constexpr int kShareBits = 12;  // shares in 1/4096ths: two passes of them still fit 32 bits
constexpr int kWhole = 1 << kShareBits;
constexpr int kBandRows = 64;

// sums[i] (+)= share * row[i]: a whole old row into a new one, in the order it lies in memory.
// At most 255 * 4096, as the shares of one new row add up to 4096.
template <bool First>
[[gnu::always_inline]] inline void SumDown(const uint8_t* __restrict row, uint32_t share, size_t count,
                                           uint32_t* __restrict sums) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t scaled = share * row[i];
        sums[i] = First ? scaled : sums[i] + scaled;
    }
}

// One new row from the old rows summed down: each pixel's four sums shrunk across. N is the
// taps' width when it is known at compile time, so that the loops unroll; 0 for any other.
template <int N>
[[gnu::always_inline]] inline void ShrinkAcross(const uint32_t* __restrict sums, const int* __restrict first,
                                                const uint16_t* __restrict shares, int width, int count,
                                                uint8_t* __restrict out) {
    if constexpr (N > 0) width = N;
    // At most 255 * 4096 * 4096 plus the half for rounding: within 32 bits.
    constexpr uint32_t kHalf = 1u << (2 * kShareBits - 1);
    for (int x = 0; x < count; ++x, out += 4) {
        const uint32_t* old = sums + size_t(first[x]) * 4;
        const uint16_t* share = shares + size_t(x) * size_t(width);
        uint32_t r = kHalf, g = kHalf, b = kHalf, a = kHalf;
        for (int k = 0; k < width; ++k, old += 4) {
            uint32_t w = share[k];
            r += w * old[0];
            g += w * old[1];
            b += w * old[2];
            a += w * old[3];
        }
        out[0] = uint8_t(r >> (2 * kShareBits));
        out[1] = uint8_t(g >> (2 * kShareBits));
        out[2] = uint8_t(b >> (2 * kShareBits));
        out[3] = uint8_t(a >> (2 * kShareBits));
    }
}

// The two loops above, built twice on x86-64: once for processors with the wider vector
// multiplies, which take half the time, and once for any other; the loader picks one.
#if defined(__x86_64__) && defined(__ELF__)
#define WITH_WIDER_MULTIPLIES [[gnu::target_clones("avx2", "default")]]
#else
#define WITH_WIDER_MULTIPLIES
#endif

WITH_WIDER_MULTIPLIES void SumRow(bool first, const uint8_t* row, uint32_t share, size_t count,
                                  uint32_t* sums) {
    if (first)
        SumDown<true>(row, share, count, sums);
    else
        SumDown<false>(row, share, count, sums);
}

WITH_WIDER_MULTIPLIES void ShrinkRow(const uint32_t* sums, const int* first, const uint16_t* shares,
                                     int width, int count, uint8_t* out) {
    if (width == 2)
        ShrinkAcross<2>(sums, first, shares, width, count, out);
    else if (width == 3)
        ShrinkAcross<3>(sums, first, shares, width, count, out);
    else
        ShrinkAcross<0>(sums, first, shares, width, count, out);
}

}  // namespace

AreaShrink::Taps AreaShrink::TapsFor(int from, int to) {
    // In 1/to of an old pixel, new pixel i covers [i * from, (i + 1) * from) and old pixel k covers
    // [k * to, (k + 1) * to): whole numbers, so the shares are exact before they are rounded.
    auto covered = [from, to](int i) {
        int64_t begin = int64_t(i) * from, end = begin + from;
        return std::pair{int(begin / to), int((end + to - 1) / to)};  // old pixels [first, last)
    };
    Taps taps;
    for (int i = 0; i < to; ++i) {
        auto [first, last] = covered(i);
        taps.width = std::max(taps.width, last - first);
    }
    // Every new pixel takes the same number of old ones, the extra ones with no share, so the
    // loops over them are all alike; near the far edge they start earlier to stay inside.
    const size_t width = size_t(taps.width);
    taps.first.resize(size_t(to));
    taps.share.assign(size_t(to) * width, 0);
    for (int i = 0; i < to; ++i) {
        auto [first, last] = covered(i);
        int start = std::min(first, from - taps.width);
        taps.first[size_t(i)] = start;
        uint16_t* shares = &taps.share[size_t(i) * width + size_t(first - start)];
        int64_t begin = int64_t(i) * from, end = begin + from;
        int total = 0, largest = 0;
        for (int k = first; k < last; ++k) {
            int64_t overlap = std::min(end, int64_t(k + 1) * to) - std::max(begin, int64_t(k) * to);
            int share = int((overlap * kWhole + from / 2) / from);
            total += share;
            if (share > shares[largest]) largest = k - first;
            shares[k - first] = uint16_t(share);
        }
        // Rounding may leave the shares a little off a whole: the largest takes up the difference,
        // so that a plain colour stays exactly that colour.
        shares[largest] = uint16_t(shares[largest] + kWhole - total);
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
    rowsBegin_.resize(size_t(to.y));
    rowsEnd_.resize(size_t(to.y));
    for (size_t y = 0; y < size_t(to.y); ++y) {
        const uint16_t* shares = &down_.share[y * size_t(down_.width)];
        int first = down_.width, last = -1;
        for (int k = 0; k < down_.width; ++k) {
            if (shares[k] == 0) continue;
            first = std::min(first, k);
            last = k;
        }
        rowsBegin_[y] = down_.first[y] + first;
        rowsEnd_[y] = down_.first[y] + last + 1;
    }
    for (auto& sums : sums_) sums.resize(size_t(from.x) * 4);
    band_.resize(size_t(to.x) * 4 * size_t(std::min(kBandRows, to.y)));
}

void AreaShrink::Add(int rows, const uint8_t* pixels) {
    const size_t rowBytes = size_t(from_.x) * 4;
    for (int r = 0; r < rows && rowsIn_ < from_.y; ++r) AddRow(pixels + rowBytes * size_t(r));
}

void AreaShrink::AddRow(const uint8_t* row) {
    const int y = rowsIn_++;
    const size_t count = size_t(from_.x) * 4;
    for (int newRow = rowsOut_; newRow < to_.y && rowsBegin_[size_t(newRow)] <= y; ++newRow) {
        assert(newRow - rowsOut_ < 2);
        if (y >= rowsEnd_[size_t(newRow)]) continue;
        uint32_t share =
            down_.share[size_t(newRow) * size_t(down_.width) + size_t(y - down_.first[size_t(newRow)])];
        if (share == 0) continue;
        size_t slot = size_t(newRow % 2);
        SumRow(empty_[slot], row, share, count, sums_[slot].data());
        empty_[slot] = false;
    }
    while (rowsOut_ < to_.y && rowsEnd_[size_t(rowsOut_)] <= rowsIn_) Emit();
}

void AreaShrink::Emit() {
    size_t slot = size_t(rowsOut_ % 2);
    assert(!empty_[slot] && "the shares of a new row add up to a whole");
    ShrinkRow(sums_[slot].data(), across_.first.data(), across_.share.data(), across_.width, to_.x,
              &band_[size_t(bandRows_) * size_t(to_.x) * 4]);
    empty_[slot] = true;
    ++rowsOut_;
    if (++bandRows_ == kBandRows || rowsOut_ == to_.y) {
        out_(bandFirst_, bandRows_, band_.data());
        bandFirst_ = rowsOut_;
        bandRows_ = 0;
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
