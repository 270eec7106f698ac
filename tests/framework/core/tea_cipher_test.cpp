/*
 * Checks a cipher that works on blocks of 8 bytes with a key of 16, from whole messages down to
 * its helpers. Encrypting frames and salts the data, so the result is longer than the input and
 * differs from call to call; decrypting gives back the exact bytes or no value. The last tests
 * call the block functions and the hexadecimal, integer and shift helpers directly.
 */
#include "framework/core/tea_cipher.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace framework {
namespace {

const std::vector<uint8_t> kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TEST(TeaCipher, FramedSizesRoundTripAndSaltDiffers) {
    TeaCipher cipher;
    // The sizes fit 10 bytes of framing rounded up to a multiple of 8: 6 + 10 is exactly 16, while
    // 7 + 10 = 17 needs 24.
    for (auto [length, size] : {std::pair{0, 16}, {6, 16}, {7, 24}, {100, 112}}) {
        std::vector<uint8_t> data(static_cast<size_t>(length));
        for (int i = 0; i < length; ++i) data[size_t(i)] = uint8_t(i * 7);
        auto encrypted = cipher.encrypt(data, kKey);
        EXPECT_EQ(encrypted.size(), size_t(size)) << length;
        EXPECT_EQ(cipher.decrypt(encrypted, kKey), data) << length;
    }
    std::vector<uint8_t> text = {'l', 'a', 'n', 't', 'e', 'r', 'n'};
    EXPECT_NE(cipher.encrypt(text, kKey), cipher.encrypt(text, kKey));

    // A range of a larger array: only its bytes are sealed, and only the sealed ones opened.
    std::vector<uint8_t> framed = {9, 9, 'l', 'a', 'n', 't', 9};
    auto sealed = cipher.encrypt(framed, 2, 4, kKey);
    EXPECT_EQ(cipher.decrypt(sealed, kKey), (std::vector<uint8_t>{'l', 'a', 'n', 't'}));
    sealed.insert(sealed.begin(), 3, 0);
    EXPECT_EQ(cipher.decrypt(sealed, 3, sealed.size() - 3, kKey), (std::vector<uint8_t>{'l', 'a', 'n', 't'}));
}

TEST(TeaCipher, WrongLengthsKeysAndDamageGiveNothing) {
    TeaCipher cipher;
    // 8 is a whole block but less than the smallest message of 16; 20 is long enough but no
    // multiple of 8.
    EXPECT_EQ(cipher.decrypt(std::vector<uint8_t>(8), kKey), std::nullopt);
    EXPECT_EQ(cipher.decrypt(std::vector<uint8_t>(20), kKey), std::nullopt);
    std::vector<uint8_t> data(40, 0x42);
    auto encrypted = cipher.encrypt(data, kKey);
    auto otherKey = kKey;
    otherKey[0] ^= 1;
    EXPECT_EQ(cipher.decrypt(encrypted, otherKey), std::nullopt);
    encrypted.back() ^= 0x10;
    EXPECT_EQ(cipher.decrypt(encrypted, kKey), std::nullopt);

    // Each of the four calls below reports one error: a key of 15 bytes, an empty key, a range
    // ending at 30 + 11 = 41 in 40 bytes, and a length with which 8 + SIZE_MAX would wrap to 7.
    test::ExpectErrors errors;
    EXPECT_TRUE(cipher.encrypt(data, std::vector<uint8_t>(15)).empty());
    EXPECT_EQ(cipher.decrypt(std::vector<uint8_t>(16), std::vector<uint8_t>()), std::nullopt);
    EXPECT_TRUE(cipher.encrypt(data, 30, 11, kKey).empty());
    EXPECT_EQ(cipher.decrypt(data, 8, SIZE_MAX, kKey), std::nullopt);  // no wrap past the end
    EXPECT_EQ(errors.messages.size(), 4u);
}

TEST(TeaCipher, BlocksDecipherToWhatWasEnciphered) {
    TeaCipher::Block block = {0, 1, 2, 3, 0xFC, 0xFD, 0xFE, 0xFF};
    auto key = std::span<const uint8_t, 16>(kKey.data(), 16);
    auto enciphered = TeaCipher::encipher(block, key);
    EXPECT_NE(enciphered, block);
    EXPECT_EQ(TeaCipher::decipher(enciphered, key), block);
}

TEST(TeaCipher, HexadecimalText) {
    EXPECT_EQ(TeaCipher::buf_to_string(std::vector<uint8_t>{0x0A, 0xFF}), "0AFF");
    EXPECT_EQ(TeaCipher::string_to_buf("0aff"), (std::vector<uint8_t>{0x0A, 0xFF}));
    // A last digit without a partner is dropped, and below, characters that are not hexadecimal
    // count as 0.
    EXPECT_EQ(TeaCipher::string_to_buf("0aF"), (std::vector<uint8_t>{0x0A}));
    EXPECT_EQ(TeaCipher::string_to_buf("zz"), (std::vector<uint8_t>{0}));
    // The first byte read becomes the highest. When the input ends early, as below, the bytes read
    // so far are not shifted up to fill the value.
    EXPECT_EQ(TeaCipher::getUnsignedInt(std::vector<uint8_t>{1, 2, 3, 4, 5}, 1, 4), 0x02030405u);
    EXPECT_EQ(TeaCipher::getUnsignedInt(std::vector<uint8_t>{1, 2}, 1, 4), 0x02u);  // stops at the end
    // The value has 64 bits, so a shift by 60 leaves the top four. Shifts of 0 or less, as below,
    // return it unchanged.
    EXPECT_EQ(TeaCipher::MoveRight(-1, 60), 0xF);  // zeros enter from the left
    EXPECT_EQ(TeaCipher::MoveRight(-8, 0), -8);
    EXPECT_EQ(TeaCipher::MoveRight(256, -3), 256);
}

}  // namespace
}  // namespace framework
