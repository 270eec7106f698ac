/*
 * Adapts the backend client to the game system's configuration request and looks up the stored
 * phrase name.
 */
#include "shell/app/backend_config.h"

#include "playerdata/data/user_defaults.h"

#include "platform/backend/backend_client.h"
#include "platform/backend/phrase_table.h"

namespace shell {

std::string StoredPhraseName() {
    return playerdata::UserDefaults::GetString(playerdata::UserDefaults::Current_Encryption_Key,
                                               platform::backend::PhraseTable::kDefaultName);
}

LumoGameSystem::ConfigRequest ConfigurationFrom(platform::backend::BackendClient& client) {
    return [&client](std::function<void(ConfigAnswer)> done) {
        // The callback is moved along because the answer arrives after this call has returned; the
        // client itself is held only by reference.
        client.ReadConfiguration([done = std::move(done)](const platform::backend::BackendResult& result) {
            done({.ok = result.ok, .text = result.text, .serverError = result.serverError()});
        });
    };
}

}  // namespace shell
