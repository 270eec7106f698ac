/*
 * Picks the backend for the run and packs everything a client needs into one struct. A settings
 * file that names a backend wins; otherwise a local one is opened in the data folder and the web
 * client is wired straight to its Answer.
 */
#include "platform/backend/backend_connection.h"

#include "platform/web/curl_web_client.h"
#include "platform/web/local_web_client.h"

namespace platform::backend {

BackendConnection ConnectBackend(const std::filesystem::path& settingsFile,
                                 const std::filesystem::path& dataFolder, LocalBackend::Clock now) {
    if (auto settings = ReadBackendSettings(settingsFile)) {
        return {.local = nullptr,
                .web = std::make_unique<web::CurlWebClient>(),
                .endpoints = std::move(settings->endpoints),
                .phrases = std::move(settings->phrases)};
    }
    auto local = LocalBackend::Open(dataFolder, std::move(now));
    // The handler keeps this raw pointer. It stays valid when the unique_ptr moves into the
    // struct, where `local` is declared before `web` and so is destroyed after it.
    auto* backend = local.get();
    PhraseTable phrases = local->phrases();
    return {.local = std::move(local),
            .web = std::make_unique<web::LocalWebClient>(
                [backend](const web::Request& request) { return backend->Answer(request); }),
            .endpoints = {.origin = LocalBackend::kOrigin, .retryOrigin = LocalBackend::kOrigin},
            .phrases = std::move(phrases)};
}

}  // namespace platform::backend
