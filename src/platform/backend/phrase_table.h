#pragma once
// The backend's named pass phrases, "p1" to "p28" in that order. Only a name
// travels with a request; the backend holds the same table. A deployment gives
// its table in the settings file; the local backend makes a random one.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform::backend {

class PhraseTable {
public:
    static constexpr int kSize = 28;
    static constexpr std::size_t kPhraseLength = 20;
    static constexpr const char* kDefaultName = "p1";

    using Phrases = std::array<std::string, kSize>;
    // Throws std::invalid_argument when a phrase is malformed or two are equal.
    explicit PhraseTable(Phrases phrases);
    // Twenty characters each from letters, digits and "-", from the system's random source.
    static PhraseTable Random();

    // "p1" for index 0 up to "p28".
    static std::string NameAt(int index);
    // Why the text cannot be a pass phrase, or nothing.
    static std::optional<std::string> RefusePhrase(std::string_view phrase);

    // The phrase of a name, or nothing for a name not in the table.
    const std::string* Find(std::string_view name) const;
    // The name to use for a stored one: itself when the table has it, else the
    // last name with an error logged (the stored value is the caller's to keep).
    std::string Resolve(std::string_view storedName) const;

    const Phrases& phrases() const { return phrases_; }

private:
    Phrases phrases_;
};

}  // namespace platform::backend
