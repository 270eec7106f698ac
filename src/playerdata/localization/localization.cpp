/*
 * Finds the text of a term in the current language and falls back to English. Texts are either
 * handed over at construction or fetched through a reader, and Find keeps what it fetches for
 * later calls. SetLanguage switches only once the new texts are at hand, then signals the
 * listeners. MakeActive connects one lookup to the framework's hooks for labels and number
 * formatting, which ask for the active lookup at each call.
 */
#include "playerdata/localization/localization.h"

#include "engine/assets/asset_kinds.h"
#include "engine/assets/asset_library.h"
#include "engine/scene/log.h"
#include "framework/core/string_util.h"
#include "framework/ui/term_label.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace playerdata {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

bool IsLanguage(std::string_view tag) { return std::ranges::find(kLanguages, tag) != kLanguages.end(); }

// Chinese written in traditional characters: the tag says so, or the region uses them.
bool IsTraditionalChinese(std::string_view rest) {
    for (std::string_view mark : {"hant", "tw", "hk", "mo"})
        if (rest.find(mark) != std::string_view::npos) return true;
    return false;
}

Localization::Texts ReadTexts(engine::AssetLibrary& library, std::string_view language) {
    std::string name = "text/terms/" + std::string(language);
    auto asset =
        std::static_pointer_cast<const engine::DataAsset>(library.Load(engine::DataAsset::kKind, name));
    const engine::Json* terms = asset->root->contains("terms") ? &(*asset->root)["terms"] : nullptr;
    if (!terms || !terms->is_object())
        throw engine::DataError(fmt::format("{}: no map of terms under 'terms'", asset->file));
    Localization::Texts texts;
    for (const auto& [term, text] : terms->items()) {
        if (term.starts_with('#')) continue;  // where the packer says the map was written
        if (!text.is_string())
            throw engine::DataError(fmt::format("{}: the text of '{}' is not a string", asset->file, term));
        texts.emplace(term, text.get<std::string>());
    }
    return texts;
}

}  // namespace

// Drops the encoding or modifier, lowers the case and splits at the first dash: zh_TW.UTF-8
// becomes zh-tw, with primary zh and rest -tw, and so gives zh-Hant. The locale C matches no tag
// and gives English.
std::string_view LanguageForLocale(std::string_view locale) {
    std::string lower = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::ranges::replace(lower, '_', '-');
    std::string_view primary = std::string_view(lower).substr(0, lower.find('-'));
    std::string_view rest = std::string_view(lower).substr(primary.size());
    if (primary == "zh") return IsTraditionalChinese(rest) ? "zh-Hant" : "zh-Hans";
    // The result is the constant tag and not primary, which points into the local string and would
    // dangle.
    for (std::string_view tag : kLanguages)
        if (primary == tag) return tag;
    return kFallbackLanguage;
}

std::string_view ThousandsSeparator(std::string_view language) {
    if (language == "de" || language == "es" || language == "pt") return ".";
    if (language == "fr") return "\u00A0";  // the Latin font has no narrow no-break space
    return ",";
}

std::string_view SystemLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The names are copied out because SDL_free releases the memory they lie in. Only the
        // first preferred locale is considered.
        std::string first;
        if (locales[0].language) {
            first = locales[0].language;
            if (locales[0].country) first += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
        if (!first.empty()) return LanguageForLocale(first);
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageForLocale(value);
    }
    return kFallbackLanguage;
}

Localization::Localization(Reader reader, std::string_view language)
    : Localization(Languages{{std::string(kFallbackLanguage), reader(kFallbackLanguage)}}) {
    // Must be set before SetLanguage, since Find needs the reader for a language not yet held.
    // English was read before this body began, so a failure there has already left the
    // constructor.
    reader_ = std::move(reader);
    if (language != kFallbackLanguage && !SetLanguage(language))
        engine::log::Warning("no texts in the language '{}'; English it is", language);
}

Localization::Localization(Languages languages, std::string_view language)
    : languages_(std::move(languages)) {
    auto english = languages_.find(kFallbackLanguage);
    if (english == languages_.end()) throw std::invalid_argument("the game's texts lack English");
    // Pointers to texts stay valid while languages are added, because std::map does not move its
    // elements. An entry that is in use must not be erased.
    fallback_ = &english->second;
    language_ = kFallbackLanguage;
    current_ = fallback_;
    if (language != kFallbackLanguage && !SetLanguage(language))
        engine::log::Warning("no texts in the language '{}'; English it is", language);
}

// The hooks capture nothing and read active_ when called, so another lookup can take over at any
// time. Once the active one is destroyed they answer with an empty text, no signal and the English
// separator.
void Localization::MakeActive() {
    active_ = this;
    framework::ui::TermLabel::lookup = [](const std::string& term) {
        return active_ ? active_->Text(term) : std::string();
    };
    framework::ui::TermLabel::languageSwitch = []() -> engine::Signal<const std::string&>* {
        return active_ ? &active_->languageChanged : nullptr;
    };
    framework::StringUtil::thousandsSeparator = []() -> std::string_view {
        return ThousandsSeparator(active_ ? active_->language() : kFallbackLanguage);
    };
}

Localization::~Localization() {
    if (active_ == this) active_ = nullptr;
}

Localization::Reader Localization::ReaderOf(engine::AssetLibrary& library) {
    return [&library](std::string_view language) { return ReadTexts(library, language); };
}

Localization::Languages Localization::Read(engine::AssetLibrary& library) {
    Languages languages;
    for (std::string_view tag : kLanguages) languages.emplace(tag, ReadTexts(library, tag));
    return languages;
}

// A failed read is logged but not remembered, so the next request tries the reader again. Keeping
// fetched texts in a const method is why languages_ is mutable.
const Localization::Texts* Localization::Find(std::string_view language) const {
    if (auto found = languages_.find(language); found != languages_.end()) return &found->second;
    if (!reader_ || !IsLanguage(language)) return nullptr;
    try {
        return &languages_.emplace(std::string(language), reader_(language)).first->second;
    } catch (const std::exception& e) {
        engine::log::Error("the texts in '{}' cannot be read: {}", language, e.what());
        return nullptr;
    }
}

bool Localization::SetLanguage(std::string_view language) {
    if (!IsLanguage(language)) return false;
    if (language_ == language) return true;
    // Fetched before anything changes, so a failure leaves the old language in force. The signal
    // comes last, so a listener that calls Text() already gets the new language. Choosing the
    // current language again signals nothing.
    const Texts* texts = Find(language);
    if (!texts) return false;
    language_ = language;
    current_ = texts;
    languageChanged(language_);
    return true;
}

const std::string& Localization::Text(std::string_view term) const {
    if (auto found = current_->find(term); found != current_->end()) return found->second;
    auto english = fallback_->find(term);
    std::string key = language_ + "|" + std::string(term);
    // The second member of emplace's result tells whether the key is new. A term missing in German
    // is reported once, and once more if French lacks it too.
    bool first = reported_.emplace(key, true).second;
    if (english != fallback_->end()) {
        if (first)
            engine::log::Warning("the term '{}' has no text in '{}'; showing English", term, language_);
        return english->second;
    }
    if (first) engine::log::Error("the term '{}' has no text, not even in English", term);
    static const std::string none;
    return none;
}

// Does not fall back to English, and may read the language's texts as a side effect.
bool Localization::Has(std::string_view language, std::string_view term) const {
    const Texts* texts = Find(language);
    return texts && texts->contains(term);
}

}  // namespace playerdata
