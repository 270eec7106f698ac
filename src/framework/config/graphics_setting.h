#pragma once
// The stored graphics settings: the graphic level (1 low, 2 middle, 3 high)
// and whether the screen runs at its native resolution (1), scaled to the
// design height (0) or is not decided yet (-1, again after each new version).

#include "framework/config/setting_base.h"

namespace framework {

enum class EDevicePower : int { EDP_low = 1, EDP_Middle = 2, EDP_High = 3 };

class GraphicsSetting : public SettingBase<GraphicsSetting> {
public:
    static constexpr std::string_view kTypeName = "GraphicsSetting";

    static inline int SettingVersion = 0;
    static inline int Graphics = 3;
    static inline int RawResolution = -1;

    static std::vector<SettingField> Fields() {
        return {{"SettingVersion", &SettingVersion},
                {"Graphics", &Graphics},
                {"RawResolution", &RawResolution, VersionSync}};
    }
};

}  // namespace framework
