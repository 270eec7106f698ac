#pragma once
// Encrypts byte arrays with the TEA block cipher (16 cycles) in a chained
// framing: a header byte that records the padding, random padding and salt,
// the data and a zero trailer by which decryption recognises a wrong key.
// It holds no key: every call takes the caller's 16-byte key, which comes
// from configuration. Hexadecimal text converts the bytes for storage.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class TeaCipher {
public:
    using Block = std::array<uint8_t, 8>;
    static constexpr size_t kKeySize = 16;

    // Empty, with an error logged, for a key that is not 16 bytes.
    std::vector<uint8_t> encrypt(std::span<const uint8_t> inData, std::span<const uint8_t> key);
    // Nothing for a wrong length, a wrong key or damaged data.
    std::optional<std::vector<uint8_t>> decrypt(std::span<const uint8_t> inData,
                                                std::span<const uint8_t> key);
    // The same over the `len` bytes from `offset`; a range past the array's
    // end is logged and gives nothing.
    std::vector<uint8_t> encrypt(std::span<const uint8_t> inData, size_t offset, size_t len,
                                 std::span<const uint8_t> key);
    std::optional<std::vector<uint8_t>> decrypt(std::span<const uint8_t> inData, size_t offset, size_t len,
                                                std::span<const uint8_t> key);

    static Block encipher(const Block& block, std::span<const uint8_t, kKeySize> key);
    static Block decipher(const Block& block, std::span<const uint8_t, kKeySize> key);

    // A random number in [1, 0xFFFF), for padding and salt.
    static int rand();

    // The up to four bytes from `offset` as a big-endian unsigned number.
    static uint32_t getUnsignedInt(std::span<const uint8_t> indata, size_t offset, size_t len);
    // `x` shifted right by `y` bits with zeros entering; `y` <= 0 leaves it.
    static int64_t MoveRight(int64_t x, int y);
    static std::string buf_to_string(std::span<const uint8_t> bytes);
    // Pairs of hexadecimal digits in either case; a trailing odd digit is ignored.
    static std::vector<uint8_t> string_to_buf(std::string_view text);
    static int get_char(char c);
};

}  // namespace framework
