/*
 * Turns parsed INI text into checked endpoints and a full phrase table. ReadBackendSettings first
 * decides whether a remote backend is named at all, then reads the endpoints and then the phrases.
 * Faults in the content go through IniText::Fail, which throws, so the code after such a check may
 * rely on it. The local backend reads its own phrase file through ReadPhrases too, so a change to
 * those rules touches both.
 */
#include "platform/backend/backend_settings.h"

#include "platform/web/url.h"

#include "engine/scene/log.h"

#include <fmt/format.h>

#include <sys/stat.h>

#include <stdexcept>

namespace platform::backend {
namespace {

constexpr const char* kBackend = "backend";
constexpr const char* kPhrases = "phrases";

std::string CheckedOrigin(const IniText& ini, const IniEntry& entry) {
    if (auto why = web::RefuseOrigin(entry.value)) ini.Fail(entry.line, entry.key + ": " + *why);
    return entry.value;
}

Endpoints ReadEndpoints(const IniText& ini, const IniSection& section) {
    Endpoints endpoints;
    for (const auto& entry : section.entries) {
        if (entry.key == "origin")
            endpoints.origin = CheckedOrigin(ini, entry);
        else if (entry.key == "retry_origin")
            endpoints.retryOrigin = CheckedOrigin(ini, entry);
        else
            ini.Fail(entry.line, fmt::format("[{}] has no key \"{}\"; it takes origin and retry_origin",
                                             kBackend, entry.key));
    }
    // The blame falls on the section header, since a key that was left out has no line of its own.
    if (endpoints.origin.empty()) ini.Fail(section.line, fmt::format("[{}] needs an origin", kBackend));
    if (endpoints.retryOrigin.empty()) endpoints.retryOrigin = endpoints.origin;
    return endpoints;
}

// The file holds secrets: say so when other users may read it.
void WarnIfShared(const std::filesystem::path& file) {
    struct stat info{};
    // The mask keeps the group and other bits: mode 0640 leaves 040 and warns, 0600 leaves 0. When
    // stat fails the check is passed over, as this is only advice.
    if (stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0)
        engine::log::Warning("{} holds the backend's pass phrases and other users may read it; chmod 600 it",
                             file.string());
}

}  // namespace

PhraseTable ReadPhrases(const IniText& ini) {
    const IniSection* section = ini.Find(kPhrases);
    if (!section)
        ini.Fail(1, fmt::format("there is no [{}] section with p1 to p{}", kPhrases, PhraseTable::kSize));
    PhraseTable::Phrases phrases;
    for (const auto& entry : section->entries) {
        int index = 0;
        // The index doubles as the search result: it stops at the matching slot, or reaches kSize
        // when the key is no phrase name.
        for (; index < PhraseTable::kSize; ++index)
            if (entry.key == PhraseTable::NameAt(index)) break;
        if (index == PhraseTable::kSize)
            ini.Fail(entry.line, fmt::format("[{}] takes p1 to p{}, not \"{}\"", kPhrases, PhraseTable::kSize,
                                             entry.key));
        if (auto why = PhraseTable::RefusePhrase(entry.value)) ini.Fail(entry.line, entry.key + " " + *why);
        // Compares only with the entries before this one, so a repeat is reported on its later
        // line: if p5 equals p2, the error stands at p5 and names p2.
        for (const auto& earlier : section->entries) {
            if (&earlier == &entry) break;
            if (earlier.value == entry.value)
                ini.Fail(entry.line, fmt::format("{} repeats the pass phrase of {}", entry.key, earlier.key));
        }
        phrases[index] = entry.value;
    }
    // Gathers every gap before failing, so that a single error can list "p3, p7".
    std::string missing;
    for (int index = 0; index < PhraseTable::kSize; ++index)
        if (phrases[index].empty()) missing += (missing.empty() ? "" : ", ") + PhraseTable::NameAt(index);
    if (!missing.empty()) ini.Fail(section->line, fmt::format("[{}] lacks {}", kPhrases, missing));
    return PhraseTable(std::move(phrases));
}

std::optional<BackendSettings> ReadBackendSettings(const std::filesystem::path& file) {
    auto ini = ReadIniFile(file);
    if (!ini) return std::nullopt;
    const IniSection* backend = ini->Find(kBackend);
    if (!backend) {
        // Phrases alone suggest a half-written remote setup, so they stop the start instead of
        // quietly choosing the local backend. A file with neither section does choose it.
        if (const IniSection* phrases = ini->Find(kPhrases))
            ini->Fail(phrases->line,
                      fmt::format("[{}] without a [{}] section: the local backend makes its own", kPhrases,
                                  kBackend));
        return std::nullopt;
    }
    Endpoints endpoints = ReadEndpoints(*ini, *backend);
    PhraseTable phrases = ReadPhrases(*ini);
    WarnIfShared(file);
    return BackendSettings{.endpoints = std::move(endpoints), .phrases = std::move(phrases)};
}

}  // namespace platform::backend
