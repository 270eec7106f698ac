#pragma once
// A settings group: a class of static fields kept in the preference store,
// each under "<group>.<field>", with one version number per group that decides
// which stored values survive an update of the program.
//
//   class Setting : public SettingBase<Setting> {
//   public:
//       static constexpr std::string_view kTypeName = "Setting";
//       static inline bool Music = true;
//       static std::vector<SettingField> Fields() { return {{"Music", &Music}}; }
//   };
//
// The version is the default of the integer field "SettingVersion" (0 without
// one). On a new version, fields marked VersionSync go back to their defaults;
// fields marked NetworkSync never touch the store. A group reads the store
// once, the first time it is used; Save() writes it back.

#include "engine/prefs/pref_store.h"
#include "framework/config/app_context.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace framework {

class SettingBaseAttribute {
public:
    enum Marker { None = 0, VersionSync = 1, NetworkSync = 2 };
};

// One stored field of a group: its declared name, where its value lives and its markers.
struct SettingField {
    std::string_view name;
    std::variant<int*, bool*, float*, std::string*> value;
    int markers = SettingBaseAttribute::None;

    bool Has(SettingBaseAttribute::Marker marker) const { return (markers & marker) != 0; }
};

// The store side of every group, shared by all of them.
namespace setting_store {
// Brings the fields up to date from the store and returns whether the stored version changed.
bool Load(std::string_view typeName, const std::vector<SettingField>& fields, int settingVersion);
// Writes every field and flushes the store; false when there is no store or a write failed.
bool Save(std::string_view typeName, const std::vector<SettingField>& fields);
// The default of the field "SettingVersion", or 0.
int VersionOf(const std::vector<SettingField>& fields);
}  // namespace setting_store

template <class T>
class SettingBase : public SettingBaseAttribute {
public:
    // Reads the stored values once, the first time the group is used.
    static void Initialize() {
        if (initialized_) return;
        initialized_ = true;
        Load(setting_store::VersionOf(T::Fields()));
    }
    static void Load(int settingVersion) { setting_store::Load(T::kTypeName, T::Fields(), settingVersion); }
    static bool Save() { return setting_store::Save(T::kTypeName, T::Fields()); }

    // Lets the group be read again from the store, as on the next start.
    static void ForgetLoaded() { initialized_ = false; }

private:
    SettingBase() = default;
    friend T;
    static inline bool initialized_ = false;
};

}  // namespace framework
