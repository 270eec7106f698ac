/*
 * Builds the settings object once and answers each lookup from the file loaded at that moment.
 * Instance asks the Priority5 binding and falls back to the base one, which does the loading;
 * later changes to the file are not seen.
 */
#include "framework/config/zuv_game_config.h"

#include "framework/config/app_context.h"

#include <utility>

namespace framework {

ZuvGameConfig::ZuvGameConfig(ConfigFile settings) : settings_(std::move(settings)) {}

ZuvGameConfig& ZuvGameConfig::Instance() {
    static const std::unique_ptr<ZuvGameConfig> instance = [] {
        // A binding may return null; the base binding then stands in, so the dereference below has
        // an object.
        auto bound = bindGameConfig(Priority5{});
        return bound ? std::move(bound) : bindGameConfig(PriorityBase{});
    }();
    return *instance;
}

std::unique_ptr<ZuvGameConfig> ZuvGameConfig::bindGameConfig(PriorityBase) {
    ConfigFile settings;
    // A missing file leaves every value empty; one that does not parse is logged with its path.
    settings.Load((GetAppFolders().persistentData / kSettingsFile).string());
    return std::make_unique<ZuvGameConfig>(std::move(settings));
}

FRAMEWORK_PRIORITY_FORWARDS(ZuvGameConfig, bindGameConfig, std::unique_ptr<ZuvGameConfig>)

std::string ZuvGameConfig::Text(std::string_view key) const { return settings_.GetString(kSection, key, ""); }

int ZuvGameConfig::Port(std::string_view key) const { return settings_.GetInt(kSection, key, 443); }

std::string ZuvGameConfig::uploadLogUrl() const {
    std::string host = Text("uploadLogHost");
    return host.empty() ? std::string() : "http://" + host + ":10001/upload_file.php";
}

}  // namespace framework
