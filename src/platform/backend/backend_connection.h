#pragma once
// What the game talks to as its backend: the one the settings file names,
// reached over libcurl, or else the local one inside this process.

#include "platform/backend/backend_settings.h"
#include "platform/backend/local_backend.h"
#include "platform/backend/phrase_table.h"
#include "platform/web/web_request.h"

#include <filesystem>
#include <memory>

namespace platform::backend {

struct BackendConnection {
    std::unique_ptr<LocalBackend> local;  // set when the settings name no backend
    std::unique_ptr<web::WebClient> web;  // poll it once per frame
    Endpoints endpoints;
    PhraseTable phrases;
};

// Throws StartupError naming the settings file and line, or the local
// backend's file, at fault. The local backend tells the time by `now`.
BackendConnection ConnectBackend(const std::filesystem::path& settingsFile,
                                 const std::filesystem::path& dataFolder,
                                 LocalBackend::Clock now = LocalBackend::DeviceClock());

}  // namespace platform::backend
