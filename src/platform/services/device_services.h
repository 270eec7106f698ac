#pragma once
// The outside services the game uses, each behind its own small interface:
// login, the age check, reward videos, sharing, crash reports and haptics.
// The application installs them once it has its data folder and world; until
// then, and in tests, each slot is empty and callers go without.

#include "platform/services/age_check.h"
#include "platform/services/crash_reporter.h"
#include "platform/services/haptics.h"
#include "platform/services/login_service.h"
#include "platform/services/reward_video.h"
#include "platform/services/share.h"

#include <filesystem>
#include <memory>

namespace platform::services {

struct DeviceServices {
    std::unique_ptr<LoginService> login;
    std::unique_ptr<AgeCheck> ageCheck;
    std::unique_ptr<RewardVideo> rewardVideo;
    std::unique_ptr<Share> share;
    std::unique_ptr<CrashReporter> crashReporter;
    std::unique_ptr<Haptics> haptics;
};

// The stand-ins of this machine over the data folder and the world.
DeviceServices DesktopServices(const std::filesystem::path& dataFolder, engine::World& world);

DeviceServices& Services();
// Replaces every slot; returns what was installed before.
DeviceServices InstallServices(DeviceServices services);

}  // namespace platform::services
