#include "shell/app/backend_config.h"

#include "platform/backend/backend_client.h"

namespace shell {

LumoGameSystem::ConfigRequest ConfigurationFrom(platform::backend::BackendClient& client) {
    return [&client](std::function<void(ConfigAnswer)> done) {
        client.ReadConfiguration([done = std::move(done)](const platform::backend::BackendResult& result) {
            done({.ok = result.ok, .text = result.text, .serverError = result.serverError()});
        });
    };
}

}  // namespace shell
