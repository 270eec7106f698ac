#pragma once
// The player's three switches, kept in the preference store as
// "Setting.Music", "Setting.Sound" and "Setting.Vibration"; all on at first.

#include "framework/config/setting_base.h"

namespace playerdata {

class Setting : public framework::SettingBase<Setting> {
public:
    static constexpr std::string_view kTypeName = "Setting";

    static inline int SettingVersion = 0;
    static inline bool Music = true;
    static inline bool Sound = true;
    static inline bool Vibration = true;

    static std::vector<framework::SettingField> Fields() {
        return {{"SettingVersion", &SettingVersion},
                {"Music", &Music},
                {"Sound", &Sound},
                {"Vibration", &Vibration}};
    }
};

}  // namespace playerdata
