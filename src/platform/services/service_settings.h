#pragma once
// The links and identifiers of the outside services, read from the settings
// file beside the backend's sections:
//
//   [links]
//   terms = https://...          terms_cn, privacy, privacy_cn, kids_privacy_cn,
//   community = https://...      help, help_cn, help_tw, store_page,
//                                app_store_page, icp
//   [ids]
//   crash_reporter = ...         age_check_client, age_check_token, video_app,
//                                video_key, video_placement_1, _2, _3
//
// Every link is optional and must be an http or https address; a screen hides
// the button of a link that is not set, so nobody meets a button that does
// nothing. By default none is set and nothing leaves the machine.

#include "platform/backend/ini_text.h"

#include <filesystem>
#include <string>

namespace platform::services {

struct Links {
    std::string terms, termsCn, privacy, privacyCn, kidsPrivacyCn;
    std::string community, icp;
    // The help pages in simplified Chinese, traditional Chinese and for every other language.
    std::string helpCn, helpTw, help;
    // The game's page in the Android game store and in the iOS store.
    std::string storePage, appStorePage;
};

struct ServiceIds {
    std::string crashReporter;
    std::string ageCheckClient;
    std::string ageCheckToken;  // a secret: never logged
    // The reward-video network: the app's id and key, and three placements in order of preference.
    std::string videoApp, videoKey;  // the key is a secret: never logged
    std::string videoPlacement1, videoPlacement2, videoPlacement3;
};

struct ServiceSettings {
    Links links;
    ServiceIds ids;
};

// The [links] and [ids] sections of `ini`; throws StartupError naming the file
// and line of an unknown key or a link that is no web address.
ServiceSettings ReadServiceSettings(const backend::IniText& ini);
// Empty settings when the file does not exist.
ServiceSettings ReadServiceSettings(const std::filesystem::path& file);

// The settings in use; empty until the application installs the file's.
const ServiceSettings& CurrentServiceSettings();
void InstallServiceSettings(ServiceSettings settings);

}  // namespace platform::services
