// A text file of the data folder in the small INI layout (the platform's
// settings, the developer's switches), as a damaged disk or a hand edit may
// leave it: it reads or is refused, every value it read answers its typed
// getters, and what it read writes back to a text that reads the same.
#include "framework/config/config_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    framework::ConfigFile config;
    if (!config.Load(std::as_bytes(std::span(data, size)))) return 0;
    for (const auto& [section, entries] : config.GetSectionList()) {
        for (const auto& [key, value] : entries) {
            if (config.GetString(section, key, "") != value) std::abort();
            (void)config.GetInt(section, key, 0);
            (void)config.GetUInt32(section, key, 0);
            (void)config.GetLong(section, key, 0);
            (void)config.GetBool(section, key, false);
            try {
                (void)config.GetFloat(section, key, 0);
                // NOLINTNEXTLINE(bugprone-empty-catch): a value that is no number throws, as documented
            } catch (const std::invalid_argument&) {
            }
        }
    }
    std::stringstream written;
    if (!config.Write(written)) std::abort();
    framework::ConfigFile again;
    if (!again.Load(written) || again.GetSectionList() != config.GetSectionList()) std::abort();
    return 0;
}
