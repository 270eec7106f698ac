#pragma once
// The backend named by the settings file:
//
//   [backend]
//   origin = https://play.example.net
//   retry_origin = https://play-2.example.net   (optional; the origin serves again)
//   [phrases]
//   p1 = ...twenty characters...
//   ...
//   p28 = ...
//
// Without a [backend] section the game plays against its local backend.
// Other sections belong to other parts of the game and are not read here.

#include "platform/backend/ini_text.h"
#include "platform/backend/phrase_table.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::backend {

struct Endpoints {
    std::string origin;       // scheme://host[:port], no trailing slash
    std::string retryOrigin;  // where every request is tried a second time
};

struct BackendSettings {
    Endpoints endpoints;
    PhraseTable phrases;
};

// Nothing when the file is missing or names no backend. Throws StartupError
// naming the file and the line at fault.
std::optional<BackendSettings> ReadBackendSettings(const std::filesystem::path& file);

// All 28 phrases of the [phrases] section of `ini`; throws StartupError naming
// the file and line of a missing, unknown, malformed or repeated one.
PhraseTable ReadPhrases(const IniText& ini);

}  // namespace platform::backend
