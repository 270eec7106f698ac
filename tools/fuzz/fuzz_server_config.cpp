// The backend's answer to the configuration request: its bytes decrypt to a
// text or are refused, and a configuration text, the bytes themselves or what
// they decrypted to, applies what it can and leaves every other value as it
// was; nothing in it stops the game.
#include "scratch_folder.h"

#include "shell/app/server_config.h"

#include "engine/prefs/pref_store.h"
#include "framework/config/app_context.h"
#include "platform/backend/payload_cipher.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

// Two keys of the configuration write preferences, so a store must be open; in memory where it
// can be, as it writes for many inputs.
engine::PrefStore& Store() {
    static const std::unique_ptr<engine::PrefStore> store = [] {
        auto opened = std::make_unique<engine::PrefStore>(fuzz::ScratchFolderOf("fuzz_server_config"));
        if (!opened->usable()) std::abort();
        return opened;
    }();
    return *store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    framework::SetPreferences(&Store());
    shell::ServerConfigValues config;
    config.ParseServerConfig(std::string_view(reinterpret_cast<const char*>(data), size));
    // The game reads the text the answer decrypts to; the corpus holds answers under this phrase.
    if (auto text = platform::backend::DecryptPayload(std::span(data, size), "fuzzed-phrase"))
        shell::ServerConfigValues().ParseServerConfig(*text);
    return 0;
}
