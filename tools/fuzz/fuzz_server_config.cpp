// The backend's answer to the configuration request: its bytes decrypt to a
// text or are refused, and a configuration text applies what it can and
// leaves every other value as it was; nothing in it stops the game.
#include "shell/app/server_config.h"

#include "engine/prefs/pref_store.h"
#include "framework/config/app_context.h"
#include "platform/backend/payload_cipher.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

// Two keys of the configuration write preferences, so a store must be open.
engine::PrefStore& Store() {
    static const std::unique_ptr<engine::PrefStore> store = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-config-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        auto opened = std::make_unique<engine::PrefStore>(std::filesystem::path(pattern));
        if (!opened->usable()) std::abort();
        return opened;
    }();
    return *store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    framework::SetPreferences(&Store());
    (void)platform::backend::DecryptPayload(std::span(data, size), "fuzzed-phrase");
    shell::ServerConfigValues config;
    config.ParseServerConfig(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
