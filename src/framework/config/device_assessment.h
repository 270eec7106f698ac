#pragma once
// A table of known devices and their power levels, filled by an outside
// provider, and the few facts the framework reads about the device.

#include "framework/config/graphics_setting.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

struct GraphicDeviceInfo {
    std::vector<std::string> Names;  // the first two are looked for in a device name
    int DPLevel = 2;
};

class IDevicesInfoProvider {
public:
    virtual ~IDevicesInfoProvider() = default;
    virtual void LoadStaticData(std::vector<GraphicDeviceInfo>& devices) = 0;
};

class DeviceAssessment {
public:
    // A provider refills the table at once; null only forgets the provider.
    static void SetDevicesInfoProvider(std::shared_ptr<IDevicesInfoProvider> provider);
    static const std::shared_ptr<IDevicesInfoProvider>& DevicesInfoProvider() { return provider_; }
    static const std::vector<GraphicDeviceInfo>& Devices() { return _allDevicesLst; }

    // The level of the first entry whose first two names both occur in
    // `deviceName`; 2 and false when none does.
    static bool TryGetPrePerformancePowerByName(std::string_view deviceName, int& ppLvl);
    static EDevicePower CheckPerformancePower() { return EDevicePower::EDP_Middle; }
    // The number of the first "API-<digits>" in the text, or -1.
    static int GetApiLvl(std::string_view operatingSystem);

private:
    static inline std::vector<GraphicDeviceInfo> _allDevicesLst;
    static inline std::shared_ptr<IDevicesInfoProvider> provider_;
};

}  // namespace framework
