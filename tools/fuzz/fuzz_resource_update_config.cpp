// A downloaded description of resource packages, in either layout: read as far
// as it matches, every package it read is found again by the versions it
// names, and the download sizes it answers come from what it read.
#include "framework/assets/resource_update_config.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    namespace update = framework::GameUpdate;

    update::ResourceUpdateConfig older;
    older.Parse(text);
    for (const auto& package : older.IncConfigList) {
        const auto* found = older.FindIncConfig(package.VersionFrom);
        if (!found || older.GetDownloadSize(package.VersionFrom) != found->Size) std::abort();
    }

    update::ResourceUpdateConfigNew newer;
    newer.Parse(text);
    for (const auto& package : newer.IncConfigList) {
        const auto* found = newer.FindIncConfig(package.BaseGameVersion, package.VersionFrom);
        if (!found || newer.GetDownloadSize(package.BaseGameVersion, package.VersionFrom) != found->Size)
            std::abort();
    }
    for (const auto& package : newer.fullConfigList)
        if (!newer.FindFullConfig(package.BaseGameVersion)) std::abort();
    return 0;
}
