/*
 * Turns the backend's configuration text into values, through a table that maps each key to a
 * small function. ParseServerConfig splits the text into items and each item into parts, and the
 * function found for the key writes fields or, for "nf" and "pt", stored preferences. Items are
 * applied in the order of the text, so a later valid value replaces an earlier one. The parts are
 * views into the caller's text, so string fields take copies.
 */
#include "shell/app/server_config.h"

#include "framework/core/zuv_application.h"
#include "playerdata/data/game_util.h"
#include "playerdata/data/user_defaults.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace shell {
namespace {

// "true" or "false" in any letter case; nothing for any other text.
std::optional<bool> ReadBool(std::string_view text) {
    // Only text is lowered, so word has to be given in lower case. The cast keeps tolower defined
    // for bytes above 127.
    auto equalsIgnoringCase = [text](std::string_view word) {
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty text gives one empty part. The
// result is therefore never empty, which lets ParseServerConfig call front() unchecked.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        // For the last part end is npos, and substr cuts the oversized count down to what is left.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// One item's parts; part 0 is the key, so value i is parts[i].
using Parts = std::span<const std::string_view>;

// The field's current value is also the fallback, so a missing or unreadable number changes
// nothing.
void SetInt(int& field, Parts parts, size_t index) {
    if (parts.size() > index) field = playerdata::ParseInt(parts[index], field);
}

using Config = ServerConfigValues;

// Raises low prices to a floor instead of refusing them: "reviveDiamond|80|30" gives 100 and 50.
void ReviveDiamond(Config& c, Parts p) {
    SetInt(c.reviveDefaultDiamond, p, 1);
    if (c.reviveDefaultDiamond <= 99) c.reviveDefaultDiamond = 100;
    SetInt(c.reviveForbiddenDiamond, p, 2);
    if (c.reviveForbiddenDiamond <= 49) c.reviveForbiddenDiamond = 50;
}

// Takes exactly two values but judges each alone: "adReward|25|300" leaves the diamonds as they
// were, 25 being above 20, and sets the coins to 300. The fallback 0 lies outside both ranges, so
// unreadable numbers change nothing either.
void AdReward(Config& c, Parts p) {
    if (p.size() != 3) return;
    int diamonds = playerdata::ParseInt(p[1], 0);
    int coins = playerdata::ParseInt(p[2], 0);
    if (diamonds >= 1 && diamonds <= 20) c.adRewardDiamondCount = diamonds;
    if (coins >= 1 && coins <= 500) c.adRewardCoinCount = coins;
}

void AdRevive(Config& c, Parts p) {
    if (p.size() != 3) return;
    c.adReviveLimit = playerdata::ParseInt(p[1], 0);
    c.adReviveDayCount = playerdata::ParseInt(p[2], 0);
}

void ReplayStar(Config& c, Parts p) {
    if (p.size() < 2) return;
    // The range is checked before the cast, so the field can only hold one of the enum's named
    // values; 5 is ignored.
    int stars = playerdata::ParseInt(p[1], 1);
    if (stars >= 1 && stars <= 3) c.replayStarConfig = ReplayStarConfig(stars);
}

// Order of the values in a full item: the ID, the five texts in the order of the array below, then
// the address, which is read from the end.
void LaunchHint(Config& c, Parts p) {
    SetInt(c.lauchHintID, p, 1);
    std::string* texts[] = {&c.lauchHintZH, &c.lauchHintZH_TW, &c.lauchHintJP, &c.lauchHintKO,
                            &c.lauchHintEN};
    for (size_t i = 0; i < std::size(texts); ++i) {
        if (p.size() > i + 2) *texts[i] = std::string(p[i + 2]);
    }
    c.lauchHintUrl = std::string(p.back());
}

// The Chinese announcement: one text for every language.
void LaunchHintCn(Config& c, Parts p) {
    SetInt(c.lauchHintID, p, 1);
    if (p.size() > 2) c.lauchHintZH = std::string(p[2]);
    c.lauchHintZH_TW = c.lauchHintJP = c.lauchHintKO = c.lauchHintEN = c.lauchHintZH;
    c.lauchHintUrl = std::string(p.back());
}

// The member pointers are template arguments so that each key gets a plain function fitting Apply.
// The second text is optional: "tUrl|A" sets termsUrlCn and leaves termsUrl alone.
template <std::string Config::* first, std::string Config::* second>
void TwoTexts(Config& c, Parts p) {
    if (p.size() < 2) return;
    c.*first = std::string(p[1]);
    if (p.size() > 2) c.*second = std::string(p[2]);
}

template <int Config::* field>
void Integer(Config& c, Parts p) {
    SetInt(c.*field, p, 1);
}

template <bool Config::* field>
void Boolean(Config& c, Parts p) {
    // Text other than true or false keeps the field's value.
    if (p.size() > 1) c.*field = ReadBool(p[1]).value_or(c.*field);
}

void NoOffline(Config&, Parts p) {
    // Any value but "false" turns this on, so "nf|1" stores true. As a stored preference it
    // outlasts this run.
    if (p.size() > 1)
        playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_No_Of, ReadBool(p[1]).value_or(true));
}

void PhraseName(Config&, Parts p) {
    if (p.size() > 1)
        playerdata::UserDefaults::SetString(playerdata::UserDefaults::Current_Encryption_Key, p[1]);
}

using Apply = void (*)(Config&, Parts);

// Built on the first call and kept; the views stay valid because the keys are literals.
// "rateReward" and "rateReward_CN" set the same field.
const std::unordered_map<std::string_view, Apply>& Keys() {
    static const std::unordered_map<std::string_view, Apply> keys = {
        {"reviveDiamond", ReviveDiamond},
        {"adReward", AdReward},
        {"adRevive", AdRevive},
        {"rStar", ReplayStar},
        {"lauchHint", LaunchHint},
        {"lauchHint_CN", LaunchHintCn},
        {"tUrl", TwoTexts<&Config::termsUrlCn, &Config::termsUrl>},
        {"pUrl", TwoTexts<&Config::privacyUrlCn, &Config::privacyUrl>},
        {"minV", Integer<&Config::minVersionLimit>},
        {"updateV", Integer<&Config::updateTargetVersion>},
        {"time", Integer<&Config::serverInitTime>},
        {"shareReward", Integer<&Config::shareReward>},
        {"smbx", Integer<&Config::smbxInterval>},
        {"msdt", Integer<&Config::minSaveDataTime>},
        {"zhuanPanOpen", Boolean<&Config::zhuanPanOpen>},
        {"dailyReward", Boolean<&Config::dailyRewardOpen>},
        {"rateReward", Boolean<&Config::rateReward>},
        {"rateReward_CN", Boolean<&Config::rateReward>},
        {"n1", Boolean<&Config::newYearOpen>},
        {"n2", Boolean<&Config::n2Open>},
        {"nf", NoOffline},
        {"pt", PhraseName},
    };
    return keys;
}

// Returns the path with a closing slash, ready for a file name. A failure to create the folder is
// not reported, so the caller learns of it only when using the path.
std::string StorageFolder(std::string_view name) {
    std::string path = framework::ZuvApplication::StoragePath() + std::string(name) + "/";
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

}  // namespace

void ServerConfigValues::ParseServerConfig(std::string_view configStr) {
    for (std::string_view item : Split(configStr, ',')) {
        // Passes over what a doubled or trailing comma leaves behind.
        if (item.empty()) continue;
        std::vector<std::string_view> parts = Split(item, '|');
        // Keys are matched exactly, including letter case; an unknown one is skipped and the items
        // after it still apply.
        auto found = Keys().find(parts.front());
        if (found != Keys().end()) found->second(*this, parts);
    }
}

std::string User::HeadStoragePath() { return StorageFolder("head"); }
std::string User::RankStoragePath() { return StorageFolder("rank"); }

}  // namespace shell
