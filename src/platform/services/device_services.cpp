/*
 * Builds this machine's set of services and holds the one set that the program shares, which
 * InstallServices swaps for another.
 */
#include "platform/services/device_services.h"

#include <utility>

namespace platform::services {

DeviceServices DesktopServices(const std::filesystem::path& dataFolder, engine::World& world) {
    DeviceServices services;
    services.login = std::make_unique<LocalLoginService>(dataFolder);
    services.ageCheck = std::make_unique<LocalAgeCheck>();
    // The video service keeps a reference to the world, so the world must outlive it.
    services.rewardVideo = std::make_unique<InterludeVideo>(world);
    services.share = std::make_unique<ClipboardShare>();
    services.crashReporter = std::make_unique<CrashReporter>(dataFolder);
    services.haptics = std::make_unique<RumbleHaptics>();
    return services;
}

DeviceServices& Services() {
    static DeviceServices installed;
    return installed;
}

DeviceServices InstallServices(DeviceServices services) {
    // The old set is handed back, not destroyed here; a pointer taken from it earlier is good only
    // while the caller keeps that set.
    return std::exchange(Services(), std::move(services));
}

}  // namespace platform::services
