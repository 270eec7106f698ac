// A settings file's text: read as the INI file, then as the backend's
// phrases and the services' settings, it gives settings or a StartupError;
// read from a file as the game reads it at start, the backend's section too
// (its addresses held to what the game may talk to) gives its settings or a
// StartupError.
#include "scratch_folder.h"

#include "platform/backend/backend_settings.h"
#include "platform/backend/ini_text.h"
#include "platform/services/service_settings.h"
#include "platform/startup_error.h"

#include "engine/scene/log.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A file that other users may read is warned about on every input.
    engine::log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto ini = platform::backend::ParseIni(text, "settings.ini");
        try {
            (void)platform::services::ReadServiceSettings(ini);
        } catch (const platform::StartupError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
        }
        if (ini.Find("phrases")) (void)platform::backend::ReadPhrases(ini);
    } catch (const platform::StartupError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }

    static const std::filesystem::path path = fuzz::ScratchFolderOf("fuzz_settings") / "settings.ini";
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(text.data(), std::streamsize(text.size()));
    }
    try {
        (void)platform::backend::ReadBackendSettings(path);
    } catch (const platform::StartupError&) {  // NOLINT(bugprone-empty-catch): the refusal expected
    }
    return 0;
}
