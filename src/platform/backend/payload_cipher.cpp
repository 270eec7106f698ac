/*
 * Encrypts and decrypts payloads with AES-128-CBC, taking both key and vector from the pass
 * phrase, so neither has to travel with the data. Run serves both directions. Its failure means a
 * broken setup when encrypting, which throws, but an unusable payload when decrypting, which
 * returns nothing.
 */
#include "platform/backend/payload_cipher.h"

#include "engine/ui/utf8.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace platform::backend {
namespace {

// Splits one 32-byte digest: bytes 0 to 15 are the key, 16 to 31 the vector. The pointers are
// valid only as long as this object.
struct KeyAndVector {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    const unsigned char* key() const { return digest.data(); }
    const unsigned char* vector() const { return digest.data() + 16; }
};

KeyAndVector Derive(std::string_view phrase) {
    KeyAndVector derived;
    SHA256(reinterpret_cast<const unsigned char*>(phrase.data()), phrase.size(), derived.digest.data());
    return derived;
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Runs the whole input through a fresh context; nothing when OpenSSL refuses it.
std::optional<Bytes> Run(bool encrypt, std::span<const std::uint8_t> input, std::string_view phrase) {
    auto derived = Derive(phrase);
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, derived.key(),
                                      derived.vector(), encrypt) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 5 bytes become 16 and 16 become 32. The surplus is cut off
    // below.
    Bytes output(input.size() + 16);
    int written = 0, last = 0;
    // When decrypting, the final step checks the padding, and a wrong phrase usually fails there.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        return std::nullopt;
    output.resize(size_t(written) + size_t(last));
    return output;
}

// Whatever does not decode whole as UTF-8 loses bytes on the way through.
bool IsUtf8(const std::string& text) { return engine::utf8::Encode(engine::utf8::Decode(text)) == text; }

}  // namespace

// Does not check that the text is UTF-8, though DecryptPayload refuses anything else.
Bytes EncryptPayload(std::string_view text, std::string_view phrase) {
    auto bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    auto cipher = Run(true, {bytes, text.size()}, phrase);
    if (!cipher) throw std::runtime_error("OpenSSL cannot encrypt with AES-128-CBC");
    return *cipher;
}

std::optional<std::string> DecryptPayload(std::span<const std::uint8_t> bytes, std::string_view phrase) {
    // Padded output is at least one whole block. Even an empty text encrypts to 16 bytes, and it
    // comes back as an empty string, distinct from nothing.
    if (bytes.empty() || bytes.size() % 16 != 0) return std::nullopt;
    auto plain = Run(false, bytes, phrase);
    if (!plain) return std::nullopt;
    std::string text(plain->begin(), plain->end());
    // A wrong phrase can leave valid padding by chance; this second check is there for such
    // garbage.
    if (!IsUtf8(text)) return std::nullopt;
    return text;
}

}  // namespace platform::backend
