/*
 * Draws, checks and looks up the named phrases. Random fills an array and hands it to the same
 * checking constructor that takes a table from outside, so both kinds of table meet the same
 * rules. Names are not stored: Find and Resolve rebuild them from the index with NameAt.
 */
#include "platform/backend/phrase_table.h"

#include "engine/scene/log.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <set>
#include <stdexcept>

namespace platform::backend {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-";

std::string RandomPhrase() {
    std::string phrase;
    while (phrase.size() < PhraseTable::kPhraseLength) {
        unsigned char bytes[32];
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            throw std::runtime_error("the system's random source failed");
        // Bytes past the last whole run of the alphabet would favour its first letters.
        constexpr unsigned kLimit = 256 - 256 % kAlphabet.size();
        // The alphabet has 63 characters, so kLimit is 252: bytes 252 to 255 are skipped, and 251
        // picks index 62, the "-". If skipping leaves the phrase short, the outer loop draws
        // another 32 bytes.
        for (unsigned char byte : bytes)
            if (byte < kLimit && phrase.size() < PhraseTable::kPhraseLength)
                phrase += kAlphabet[byte % kAlphabet.size()];
    }
    return phrase;
}

}  // namespace

PhraseTable::PhraseTable(Phrases phrases) : phrases_(std::move(phrases)) {
    // The views point into phrases_, which does not change while this set lives.
    std::set<std::string_view> seen;
    for (int i = 0; i < kSize; ++i) {
        if (auto why = RefusePhrase(phrases_[i])) throw std::invalid_argument(NameAt(i) + " " + *why);
        if (!seen.insert(phrases_[i]).second)
            throw std::invalid_argument(NameAt(i) + " repeats an earlier pass phrase; each must differ");
    }
}

PhraseTable PhraseTable::Random() {
    Phrases phrases;
    std::set<std::string> seen;
    for (auto& phrase : phrases) {
        // Draws again on a duplicate, which the constructor would otherwise refuse with an
        // exception.
        do phrase = RandomPhrase();
        while (!seen.insert(phrase).second);
    }
    return PhraseTable(std::move(phrases));
}

std::string PhraseTable::NameAt(int index) { return fmt::format("p{}", index + 1); }

std::optional<std::string> PhraseTable::RefusePhrase(std::string_view phrase) {
    if (phrase.size() != kPhraseLength)
        return fmt::format("must be {} characters long, not {}", kPhraseLength, phrase.size());
    if (phrase.find_first_not_of(kAlphabet) != std::string_view::npos)
        return "may hold only letters, digits and \"-\"";
    return std::nullopt;
}

// The pointer leads into this table and must not outlive it. The match is exact, so "p01" finds
// nothing.
const std::string* PhraseTable::Find(std::string_view name) const {
    for (int i = 0; i < kSize; ++i)
        if (name == NameAt(i)) return &phrases_[i];
    return nullptr;
}

std::string PhraseTable::Resolve(std::string_view storedName) const {
    if (Find(storedName)) return std::string(storedName);
    std::string last = NameAt(kSize - 1);
    engine::log::Error("the stored pass-phrase name '{}' is not in the table; using {}", storedName, last);
    return last;
}

}  // namespace platform::backend
