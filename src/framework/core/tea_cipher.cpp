/*
 * Encrypts byte buffers with a 16-byte key in chained 8-byte blocks, and converts between bytes,
 * words and hex text. encrypt frames the data with a pad count, salt and a zero tail, then runs
 * each block through encipher; decrypt undoes the chain with decipher and uses the frame to find
 * the data and to check the result. Both directions must agree on the frame layout, the cycle
 * count, the big-endian word order and the all-zero start of the chain, or existing data can no
 * longer be read.
 */
#include "framework/core/tea_cipher.h"

#include "engine/scene/log.h"

#include <openssl/rand.h>

namespace framework {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr int kCycles = 16;

uint32_t Word(std::span<const uint8_t> bytes, size_t at) { return TeaCipher::getUnsignedInt(bytes, at, 4); }

// Writes the high byte first, the reverse of Word: 0x01020304 becomes 1, 2, 3, 4.
void PutWord(TeaCipher::Block& block, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) block[at + i] = uint8_t(value >> (24 - 8 * i));
}

TeaCipher::Block Xor(const TeaCipher::Block& a, const TeaCipher::Block& b) {
    TeaCipher::Block out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] ^ b[i];
    return out;
}

bool CheckKey(std::span<const uint8_t> key) {
    if (key.size() == TeaCipher::kKeySize) return true;
    engine::log::Error("a cipher key must be {} bytes, this one has {}", TeaCipher::kKeySize, key.size());
    return false;
}

}  // namespace

int TeaCipher::rand() {
    uint16_t value = 0;
    // The salt needs no secrecy; should the generator fail, a fixed salt still frames the data correctly.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) value = 0x5A5A;
    // The result lies in 1 to 65534, never 0; a raw 65535 leaves remainder 1 and gives 2.
    return 1 + value % 0xFFFE;
}

TeaCipher::Block TeaCipher::encipher(const Block& block, std::span<const uint8_t, kKeySize> key) {
    uint32_t y = Word(block, 0), z = Word(block, 4);
    uint32_t k0 = Word(key, 0), k1 = Word(key, 4), k2 = Word(key, 8), k3 = Word(key, 12);
    uint32_t sum = 0;
    for (int i = 0; i < kCycles; ++i) {
        sum += kDelta;
        // The sums are meant to wrap at 32 bits. z is then mixed with the y just computed, so the
        // order of these two lines is part of the cipher.
        y += ((z << 4) + k0) ^ (z + sum) ^ ((z >> 5) + k1);
        z += ((y << 4) + k2) ^ (y + sum) ^ ((y >> 5) + k3);
    }
    Block out;
    PutWord(out, 0, y);
    PutWord(out, 4, z);
    return out;
}

TeaCipher::Block TeaCipher::decipher(const Block& block, std::span<const uint8_t, kKeySize> key) {
    uint32_t y = Word(block, 0), z = Word(block, 4);
    uint32_t k0 = Word(key, 0), k1 = Word(key, 4), k2 = Word(key, 8), k3 = Word(key, 12);
    // Starts at the value encipher ends with, 0xE3779B90 after wrapping, and counts down.
    uint32_t sum = kDelta * kCycles;
    for (int i = 0; i < kCycles; ++i) {
        // Undoes the steps in reverse: z was changed last, using the new y, so it must be restored
        // before y.
        z -= ((y << 4) + k2) ^ (y + sum) ^ ((y >> 5) + k3);
        y -= ((z << 4) + k0) ^ (z + sum) ^ ((z >> 5) + k1);
        sum -= kDelta;
    }
    Block out;
    PutWord(out, 0, y);
    PutWord(out, 4, z);
    return out;
}

namespace {

std::optional<std::span<const uint8_t>> Range(std::span<const uint8_t> data, size_t offset, size_t len) {
    // Comparing with what remains after the offset avoids overflow in offset + len, and the first
    // test keeps that subtraction from wrapping. Of 10 bytes, offset 4 allows a length of 6 but
    // not 7.
    if (offset > data.size() || len > data.size() - offset) {
        engine::log::Error("the cipher range {}+{} lies past the end of {} bytes", offset, len, data.size());
        return std::nullopt;
    }
    return data.subspan(offset, len);
}

}  // namespace

std::vector<uint8_t> TeaCipher::encrypt(std::span<const uint8_t> inData, size_t offset, size_t len,
                                        std::span<const uint8_t> key) {
    auto range = Range(inData, offset, len);
    // An empty result always means failure, since even empty input encrypts to 16 bytes.
    return range ? encrypt(*range, key) : std::vector<uint8_t>{};
}

std::optional<std::vector<uint8_t>> TeaCipher::decrypt(std::span<const uint8_t> inData, size_t offset,
                                                       size_t len, std::span<const uint8_t> key) {
    auto range = Range(inData, offset, len);
    return range ? decrypt(*range, key) : std::nullopt;
}

int64_t TeaCipher::MoveRight(int64_t x, int y) {
    if (y <= 0) return x;
    // Shifting a 64-bit value by 64 or more is undefined in C++, hence the early return. The
    // unsigned shift below fills with zeros, so -1 moved by 60 gives 15.
    if (y >= 64) return 0;
    return int64_t(uint64_t(x) >> y);
}

std::vector<uint8_t> TeaCipher::encrypt(std::span<const uint8_t> inData, std::span<const uint8_t> key) {
    // Must come before first(), which requires at least that many bytes in the key.
    if (!CheckKey(key)) return {};
    auto fixedKey = key.first<kKeySize>();
    // The frame adds 10 bytes: one head byte, two of salt and seven zeros. The pad rounds the
    // total up to whole blocks: 5 bytes of data leave 15 % 8 = 7, so one pad byte makes 16.
    size_t pad = (inData.size() + 10) % 8;
    if (pad != 0) pad = 8 - pad;

    std::vector<uint8_t> plain;
    plain.reserve(inData.size() + pad + 10);
    // The low three bits carry the pad length for decrypt; the upper five are random.
    plain.push_back(uint8_t((rand() & 0xF8) | int(pad)));
    for (size_t i = 0; i < pad + 2; ++i) plain.push_back(uint8_t(rand()));
    plain.insert(plain.end(), inData.begin(), inData.end());
    plain.insert(plain.end(), 7, 0);

    std::vector<uint8_t> out;
    out.reserve(plain.size());
    Block previousChained{}, previousCipher{};
    for (size_t at = 0; at < plain.size(); at += 8) {
        Block block;
        std::copy_n(plain.begin() + long(at), 8, block.begin());
        // Each block is mixed with the previous cipher block before enciphering and with the
        // previous chained block after it, so equal plain blocks normally come out different.
        Block chained = Xor(block, previousCipher);
        Block cipher = Xor(encipher(chained, fixedKey), previousChained);
        out.insert(out.end(), cipher.begin(), cipher.end());
        previousChained = chained;
        previousCipher = cipher;
    }
    return out;
}

std::optional<std::vector<uint8_t>> TeaCipher::decrypt(std::span<const uint8_t> inData,
                                                       std::span<const uint8_t> key) {
    if (!CheckKey(key)) return std::nullopt;
    auto fixedKey = key.first<kKeySize>();
    // The smallest frame is two blocks, and encrypt produces whole blocks only.
    if (inData.size() < 16 || inData.size() % 8 != 0) return std::nullopt;

    std::vector<uint8_t> plain;
    plain.reserve(inData.size());
    Block previousChained{}, previousCipher{};
    for (size_t at = 0; at < inData.size(); at += 8) {
        Block cipher;
        std::copy_n(inData.begin() + long(at), 8, cipher.begin());
        // Takes the two mixings off in the opposite order; both chain values must be updated just
        // as in encrypt.
        Block chained = decipher(Xor(cipher, previousChained), fixedKey);
        Block block = Xor(chained, previousCipher);
        plain.insert(plain.end(), block.begin(), block.end());
        previousChained = chained;
        previousCipher = cipher;
    }
    size_t pad = plain[0] & 7;
    // Only 16 bytes with a pad of 7 fail here, as they would need 17; without the test the length
    // below would wrap around.
    if (inData.size() < pad + 10) return std::nullopt;
    size_t length = inData.size() - pad - 10;
    size_t start = 1 + pad + 2;
    // The tail must be the seven zeros encrypt wrote; a wrong key or damaged data normally shows
    // up here.
    for (size_t i = start + length; i < plain.size(); ++i) {
        if (plain[i] != 0) return std::nullopt;
    }
    return std::vector<uint8_t>(plain.begin() + long(start), plain.begin() + long(start + length));
}

uint32_t TeaCipher::getUnsignedInt(std::span<const uint8_t> indata, size_t offset, size_t len) {
    uint32_t value = 0;
    // Reads at most four bytes and stops at the end of the data: {1, 2} gives 0x0102, and an
    // offset past the end gives 0.
    size_t end = std::min(indata.size(), offset + std::min<size_t>(len, 4));
    for (size_t i = offset; i < end; ++i) value = (value << 8) | indata[i];
    return value;
}

std::string TeaCipher::buf_to_string(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::vector<uint8_t> TeaCipher::string_to_buf(std::string_view text) {
    std::vector<uint8_t> bytes;
    // Works on pairs, so a last odd character is left out; "1aF" gives the single byte 0x1A.
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(uint8_t(get_char(text[i]) << 4 | get_char(text[i + 1])));
    return bytes;
}

int TeaCipher::get_char(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

}  // namespace framework
