#pragma once
// The game's texts in every language it speaks. Each text is named by a term,
// a short lower-case key; the texts of one language come from the data asset
// "text/terms/<language>". The lookup holds the current language: the first
// launch follows the system's locale, else English, and the shell stores the
// player's later choice. A term that the current language lacks shows its
// English text (said once in the log), so the player never sees a key.
// Given a reader, the lookup reads only English and the current language at
// start and each other language when it is first wanted.

#include "engine/scene/signal.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class AssetLibrary;
}

namespace playerdata {

// The language tags the game is written in, in the order the settings list them.
inline constexpr std::array<std::string_view, 9> kLanguages = {"zh-Hans", "zh-Hant", "ja", "ko", "en",
                                                               "es",      "de",      "fr", "pt"};
inline constexpr std::string_view kFallbackLanguage = "en";

// One of kLanguages for a locale such as "zh_TW.UTF-8", "pt-BR" or "de"; English for any other.
std::string_view LanguageForLocale(std::string_view locale);
// The mark between thousands in a count: "." where a comma is the decimal point
// (German, Spanish, Portuguese), a no-break space in French, else ",".
std::string_view ThousandsSeparator(std::string_view language);
// The language of the system's preferred locales, else of LC_ALL, LC_MESSAGES or LANG, else English.
std::string_view SystemLanguage();

class Localization {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;  // term -> text
    using Languages = std::map<std::string, Texts, std::less<>>;    // language tag -> texts
    // The texts of one language; throws (AssetError, DataError) naming the file.
    using Reader = std::function<Texts(std::string_view language)>;

    // `languages` must hold English; throws std::invalid_argument otherwise.
    explicit Localization(Languages languages, std::string_view language = kFallbackLanguage);
    // Reads English and `language` now, the others of kLanguages when first wanted.
    // Throws what the reader throws for English; a failing `language` falls back to English.
    explicit Localization(Reader reader, std::string_view language = kFallbackLanguage);
    // Reads "text/terms/<language>" from `library`, which must outlive the lookup.
    static Reader ReaderOf(engine::AssetLibrary& library);
    // The texts of every language of kLanguages; throws AssetError or DataError naming the file.
    static Languages Read(engine::AssetLibrary& library);

    const std::string& language() const { return language_; }
    // Switches at once: the next Text() answers in the new language. Unknown tags are
    // refused, and so is a language whose texts cannot be read (an error in the log).
    bool SetLanguage(std::string_view language);
    engine::Signal<const std::string&> languageChanged;

    // The term's text in the current language, else in English, else empty (an error in the log).
    const std::string& Text(std::string_view term) const;
    bool Has(std::string_view language, std::string_view term) const;

    // The lookup that ScriptLocalization and the templates' fixed labels read;
    // null until a shell makes one active.
    static Localization* Active() { return active_; }
    void MakeActive();
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

private:
    // The language's texts, read now if a reader can; null when there are none.
    const Texts* Find(std::string_view language) const;

    Reader reader_;
    mutable Languages languages_;
    std::string language_;
    const Texts* current_ = nullptr;
    const Texts* fallback_ = nullptr;
    mutable std::map<std::string, bool, std::less<>> reported_;  // "language|term" said once
    static inline Localization* active_ = nullptr;
};

}  // namespace playerdata
