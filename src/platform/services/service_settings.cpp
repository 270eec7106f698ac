/*
 * Turns the [links] and [ids] sections of a settings file into a ServiceSettings and holds the one
 * in use. Each section has a table that pairs a key's name with the field it fills, and
 * ReadSection works through the file's entries against that table. Reading does not change the
 * settings in use; the caller passes the result to InstallServiceSettings.
 */
#include "platform/services/service_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace platform::services {
namespace {

// One row of a table: the key as written in the file and a pointer to the member that takes its
// value. This lets ReadSection fill either record with the same code.
template <class Record>
struct Key {
    std::string_view name;
    std::string Record::* field;
};

// A new link needs a field in Links and a row here; without the row, its key is refused as
// unknown.
const std::vector<Key<Links>> kLinkKeys = {
    {"terms", &Links::terms},
    {"terms_cn", &Links::termsCn},
    {"privacy", &Links::privacy},
    {"privacy_cn", &Links::privacyCn},
    {"kids_privacy_cn", &Links::kidsPrivacyCn},
    {"community", &Links::community},
    {"help", &Links::help},
    {"help_cn", &Links::helpCn},
    {"help_tw", &Links::helpTw},
    {"store_page", &Links::storePage},
    {"app_store_page", &Links::appStorePage},
    {"icp", &Links::icp},
};
const std::vector<Key<ServiceIds>> kIdKeys = {
    {"crash_reporter", &ServiceIds::crashReporter},
    {"age_check_client", &ServiceIds::ageCheckClient},
    {"age_check_token", &ServiceIds::ageCheckToken},
    {"video_app", &ServiceIds::videoApp},
    {"video_key", &ServiceIds::videoKey},
    {"video_placement_1", &ServiceIds::videoPlacement1},
    {"video_placement_2", &ServiceIds::videoPlacement2},
    {"video_placement_3", &ServiceIds::videoPlacement3},
};

bool IsWebAddress(std::string_view url) {
    size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon + 3 >= url.size()) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return false;
    // Spaces, control characters and DEL are refused anywhere in the address; bytes above 0x7f
    // pass.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

template <class Record>
std::string Names(const std::vector<Key<Record>>& keys) {
    std::string out;
    for (auto& key : keys) out += (out.empty() ? "" : ", ") + std::string(key.name);
    return out;
}

template <class Record>
void ReadSection(const backend::IniText& ini, std::string_view name, const std::vector<Key<Record>>& keys,
                 Record& out, bool links) {
    const backend::IniSection* section = ini.Find(name);
    // A section that is absent leaves its fields empty and is no error.
    if (!section) return;
    for (const auto& entry : section->entries) {
        auto key = std::find_if(keys.begin(), keys.end(), [&](auto& k) { return k.name == entry.key; });
        // Fail throws, which the lines below rely on: key must not be followed when it is end().
        // The messages name the key but leave out the value, which in [ids] can be a secret.
        if (key == keys.end())
            ini.Fail(entry.line,
                     fmt::format("[{}] has no key \"{}\"; it takes {}", name, entry.key, Names(keys)));
        // An empty value fails this check as well, so a link is left unset by leaving out its
        // line.
        if (links && !IsWebAddress(entry.value))
            ini.Fail(entry.line, fmt::format("{} must be an http or https address", entry.key));
        out.*(key->field) = entry.value;
    }
}

ServiceSettings& Installed() {
    // Made at the first call, so it is ready whichever code asks first.
    static ServiceSettings settings;
    return settings;
}

}  // namespace

ServiceSettings ReadServiceSettings(const backend::IniText& ini) {
    ServiceSettings settings;
    ReadSection(ini, "links", kLinkKeys, settings.links, true);
    ReadSection(ini, "ids", kIdKeys, settings.ids, false);
    return settings;
}

ServiceSettings ReadServiceSettings(const std::filesystem::path& file) {
    auto ini = backend::ReadIniFile(file);
    return ini ? ReadServiceSettings(*ini) : ServiceSettings{};
}

const ServiceSettings& CurrentServiceSettings() { return Installed(); }
// Assigns into the same object: a reference from CurrentServiceSettings stays valid but shows the
// new values from here on.
void InstallServiceSettings(ServiceSettings settings) { Installed() = std::move(settings); }

}  // namespace platform::services
