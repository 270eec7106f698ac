// A settings file's text: read as the INI file, then as the backend's
// phrases and the services' settings, it gives settings or a StartupError.
#include "platform/backend/backend_settings.h"
#include "platform/backend/ini_text.h"
#include "platform/services/service_settings.h"
#include "platform/startup_error.h"

#include <cstdint>
#include <string_view>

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
    return 0;
}
