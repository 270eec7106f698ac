#pragma once
// The backend's payload cipher. Every payload between the game and its backend
// is AES-128-CBC with PKCS#7 padding, keyed by a pass phrase: the SHA-256 of
// the phrase's UTF-8 bytes gives the key (its first 16 bytes) and the vector
// (its last 16). Payloads travel as the raw cipher bytes, and equal texts under
// one phrase give equal bytes.

#include "platform/web/web_request.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::backend {

using web::Bytes;

// Never fails; the empty text gives one block of 16 bytes.
Bytes EncryptPayload(std::string_view text, std::string_view phrase);

// The text, or nothing when the bytes are no whole cipher text under this
// phrase (empty, not a multiple of 16, bad padding) or do not decode as UTF-8.
std::optional<std::string> DecryptPayload(std::span<const std::uint8_t> bytes, std::string_view phrase);

}  // namespace platform::backend
