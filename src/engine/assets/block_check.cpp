/*
 * Computes CRC-32C over one span or over a row of equal blocks. BlockCheck asks the processor once
 * whether it has the SSE4.2 CRC instruction and otherwise falls back to tables built at compile
 * time. BlockChecks takes blocks three at a time where it can and hands what remains to
 * BlockCheck. Every path starts from all ones and inverts at the end, so a check taken one way
 * equals a check taken another.
 */
#include "engine/assets/block_check.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace engine {
namespace {

constexpr uint32_t kPolynomial = 0x82f63b78;  // Castagnoli, bits reversed

// tables[k][b]: the CRC of byte b followed by k zero bytes, so that eight bytes at a time
// are looked up at once, each in its own table.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
    Tables tables{};
    for (uint32_t b = 0; b < 256; ++b) {
        // Shifts the byte out bit by bit. For b = 0x80 seven shifts leave 1, and the eighth drops
        // that bit and leaves kPolynomial itself.
        uint32_t crc = b;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) ? kPolynomial : 0);
        tables[0][b] = crc;
    }
    // Feeding one more zero byte is the ordinary table step, so each table follows from the one
    // before it, which must already be filled.
    for (size_t k = 1; k < 8; ++k)
        for (uint32_t b = 0; b < 256; ++b)
            tables[k][b] = (tables[k - 1][b] >> 8) ^ tables[0][tables[k - 1][b] & 0xff];
    return tables;
}

constexpr Tables kTables = MakeTables();

uint64_t LittleEndian64(const uint8_t* p) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) uint32_t ByProcessor(std::span<const uint8_t> bytes) {
    uint64_t crc = 0xffffffff;
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    for (; left >= 8; p += 8, left -= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        crc = _mm_crc32_u64(crc, word);
    }
    // The instruction leaves the upper half of its 64-bit result zero, so this cast loses nothing.
    auto crc32 = uint32_t(crc);
    for (; left > 0; ++p, --left) crc32 = _mm_crc32_u8(crc32, *p);
    return ~crc32;
}

// Three blocks of `size` bytes (a multiple of 8) at once: each step of one CRC waits for the
// last, and the processor takes a new step of another while it does.
__attribute__((target("sse4.2"))) void ThreeByProcessor(const uint8_t* bytes, size_t size, uint32_t* out) {
    const uint8_t *a = bytes, *b = bytes + size, *c = bytes + 2 * size;
    uint64_t ca = 0xffffffff, cb = 0xffffffff, cc = 0xffffffff;
    for (size_t at = 0; at < size; at += 8) {
        uint64_t wa, wb, wc;
        std::memcpy(&wa, a + at, 8);
        std::memcpy(&wb, b + at, 8);
        std::memcpy(&wc, c + at, 8);
        ca = _mm_crc32_u64(ca, wa);
        cb = _mm_crc32_u64(cb, wb);
        cc = _mm_crc32_u64(cc, wc);
    }
    out[0] = ~uint32_t(ca);
    out[1] = ~uint32_t(cb);
    out[2] = ~uint32_t(cc);
}

// Must be asked before either function above runs: on a processor without SSE4.2 their
// instructions are illegal.
bool ProcessorHasCrc() {
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
}
#endif

}  // namespace

uint32_t BlockCheckByTable(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xffffffff;
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    for (; left >= 8; p += 8, left -= 8) {
        // The running CRC falls on the first four bytes. The first byte has seven more after it in
        // the word, hence table 7, and the last has none, hence table 0.
        uint64_t word = LittleEndian64(p) ^ crc;
        crc = kTables[7][word & 0xff] ^ kTables[6][(word >> 8) & 0xff] ^ kTables[5][(word >> 16) & 0xff] ^
              kTables[4][(word >> 24) & 0xff] ^ kTables[3][(word >> 32) & 0xff] ^
              kTables[2][(word >> 40) & 0xff] ^ kTables[1][(word >> 48) & 0xff] ^ kTables[0][word >> 56];
    }
    for (; left > 0; ++p, --left) crc = (crc >> 8) ^ kTables[0][(crc ^ *p) & 0xff];
    return ~crc;
}

uint32_t BlockCheck(std::span<const uint8_t> bytes) {
#if defined(__x86_64__)
    if (ProcessorHasCrc()) return ByProcessor(bytes);
#endif
    return BlockCheckByTable(bytes);
}

// `blockSize` must not be zero, as both loops advance by it. With 20000 bytes in blocks of 4096,
// blocks 0 to 2 go together, then block 3 and the last 3616 bytes go singly.
void BlockChecks(std::span<const uint8_t> bytes, size_t blockSize, std::span<uint32_t> out) {
    size_t block = 0;
#if defined(__x86_64__)
    if (ProcessorHasCrc() && blockSize % 8 == 0) {
        for (; (block + 3) * blockSize <= bytes.size(); block += 3)
            ThreeByProcessor(bytes.data() + block * blockSize, blockSize, &out[block]);
    }
#endif
    for (size_t at = block * blockSize; at < bytes.size(); at += blockSize, ++block)
        out[block] = BlockCheck(bytes.subspan(at, std::min(blockSize, bytes.size() - at)));
}

}  // namespace engine
