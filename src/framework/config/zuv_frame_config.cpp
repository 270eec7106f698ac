#include "framework/config/zuv_frame_config.h"

#include "engine/prefs/pref_store.h"
#include "engine/scene/log.h"
#include "framework/config/app_context.h"
#include "framework/core/native.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace framework {

ZuvFrameConfig& ZuvFrameConfig::Instance() {
    static const std::unique_ptr<ZuvFrameConfig> instance = [] {
        auto bound = bindConfig(Priority5{});
        return bound ? std::move(bound) : bindConfig(PriorityBase{});
    }();
    return *instance;
}

std::unique_ptr<ZuvFrameConfig> ZuvFrameConfig::bindConfig(PriorityBase) {
    return std::make_unique<ZuvFrameConfig>();
}
FRAMEWORK_PRIORITY_FORWARDS(ZuvFrameConfig, bindConfig, std::unique_ptr<ZuvFrameConfig>)

const std::string& ZuvFrameConfig::AppStoragePath() const {
    if (!_AppStoragePath) _AppStoragePath = GetAppStoragePathInternal();
    return *_AppStoragePath;
}

std::string ZuvFrameConfig::GetAppStoragePathInternal() const {
    return GetAppFolders().temporaryCache.generic_string() + "/";
}

std::string ZuvFrameConfig::LogFilePath() const {
    return GetAppFolders().persistentData.generic_string() + "/ZuvFrame_Logs/";
}

std::string ZuvFrameConfig::EditorAssetBundleFileRelativePath() const {
    std::error_code error;
    std::string path = std::filesystem::current_path(error).string();
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string ZuvFrameConfig::GetAndroidStoragePath() const {
    auto folder = Native::JNICall([] { return platform::CurrentNativeBridge().ExternalStorageDirectory(); });
    return folder.string() + "/";
}

std::string ZuvFrameConfig::GetPath(std::string_view defaut, std::string_view pathKey) {
    engine::PrefStore* store = Preferences();
    if (!store) return std::string(defaut);
    if (store->HasKey(pathKey)) return store->GetString(pathKey, defaut);
    // A store that cannot keep the path has already logged why; the default serves this run.
    if (store->SetString(pathKey, defaut)) (void)store->Save();
    return std::string(defaut);
}

}  // namespace framework
