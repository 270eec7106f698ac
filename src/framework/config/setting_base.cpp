#include "framework/config/setting_base.h"

#include <fmt/format.h>

namespace framework::setting_store {
namespace {

std::string KeyOf(std::string_view typeName, std::string_view field) {
    return fmt::format("{}.{}", typeName, field);
}

void Read(const engine::PrefStore& store, const std::string& key, const SettingField& field) {
    std::visit(
        [&](auto* value) {
            using Value = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, int>) {
                *value = store.GetInt(key, *value);
            } else if constexpr (std::is_same_v<Value, bool>) {
                *value = store.GetInt(key, *value ? 1 : 0) != 0;
            } else if constexpr (std::is_same_v<Value, float>) {
                *value = store.GetFloat(key, *value);
            } else {
                *value = store.GetString(key, *value);
            }
        },
        field.value);
}

engine::PrefStatus Write(engine::PrefStore& store, const std::string& key, const SettingField& field) {
    return std::visit(
        [&](auto* value) {
            using Value = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, int>) {
                return store.SetInt(key, *value);
            } else if constexpr (std::is_same_v<Value, bool>) {
                return store.SetInt(key, *value ? 1 : 0);
            } else if constexpr (std::is_same_v<Value, float>) {
                return store.SetFloat(key, *value);
            } else {
                return store.SetString(key, *value);
            }
        },
        field.value);
}

}  // namespace

int VersionOf(const std::vector<SettingField>& fields) {
    for (const auto& field : fields) {
        if (field.name != "SettingVersion") continue;
        if (auto* version = std::get_if<int*>(&field.value)) return **version;
    }
    return 0;
}

bool Load(std::string_view typeName, const std::vector<SettingField>& fields, int settingVersion) {
    engine::PrefStore* store = Preferences();
    if (!store) return false;
    std::string versionKey = KeyOf(typeName, "SettingVersion");
    bool changed = !store->HasKey(versionKey) || store->GetInt(versionKey) != settingVersion;
    // A failed write is logged by the store; the group then simply checks again next start.
    if (changed) (void)store->SetInt(versionKey, settingVersion);
    for (const auto& field : fields) {
        if (field.Has(SettingBaseAttribute::NetworkSync)) continue;
        std::string key = KeyOf(typeName, field.name);
        if (!store->HasKey(key)) continue;
        if (changed && field.Has(SettingBaseAttribute::VersionSync)) continue;
        Read(*store, key, field);
    }
    if (changed) Save(typeName, fields);
    return changed;
}

bool Save(std::string_view typeName, const std::vector<SettingField>& fields) {
    engine::PrefStore* store = Preferences();
    if (!store) return false;
    bool ok = true;
    bool visited = false;
    for (const auto& field : fields) {
        if (field.Has(SettingBaseAttribute::NetworkSync)) continue;
        visited = true;
        ok = Write(*store, KeyOf(typeName, field.name), field).ok() && ok;
    }
    if (visited) ok = store->Save().ok() && ok;
    return ok;
}

}  // namespace framework::setting_store
