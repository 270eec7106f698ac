#include "framework/config/device_assessment.h"

#include "framework/core/pattern.h"
#include "framework/core/string_util.h"

namespace framework {

void DeviceAssessment::SetDevicesInfoProvider(std::shared_ptr<IDevicesInfoProvider> provider) {
    provider_ = std::move(provider);
    if (!provider_) return;
    _allDevicesLst.clear();
    provider_->LoadStaticData(_allDevicesLst);
}

bool DeviceAssessment::TryGetPrePerformancePowerByName(std::string_view deviceName, int& ppLvl) {
    for (const auto& device : _allDevicesLst) {
        if (device.Names.size() < 2) continue;
        if (deviceName.find(device.Names[0]) != std::string_view::npos &&
            deviceName.find(device.Names[1]) != std::string_view::npos) {
            ppLvl = device.DPLevel;
            return true;
        }
    }
    ppLvl = 2;
    return false;
}

int DeviceAssessment::GetApiLvl(std::string_view operatingSystem) {
    static const Pattern api(R"(API-\d+)");
    auto match = api.Match(operatingSystem);
    if (!match) return -1;
    return StringUtil::ParseNumber<int>(std::string_view(match->front()).substr(4)).value_or(-1);
}

}  // namespace framework
