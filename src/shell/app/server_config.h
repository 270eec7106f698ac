#pragma once
// The switches and values the backend sends at every launch, each with the
// default that holds until the configuration arrives, when it never does
// (offline play) and for every key the text leaves out. The text is a list of
// items joined by ","; an item is a key and its values joined by "|". Two
// keys write preferences instead of a field. Beside them: the build's facts
// and the folders the game writes into.

#include "framework/plugins/extensions.h"

#include <string>
#include <string_view>

namespace shell {

enum class ReplayStarConfig { Star1 = 1, Star2 = 2, Star3 = 3 };

class ServerConfigValues {
public:
    int lauchHintID = -1;
    std::string lauchHintZH = "zh-cn";
    std::string lauchHintZH_TW = "zh-tw";
    std::string lauchHintJP = "jp";
    std::string lauchHintKO = "ko";
    std::string lauchHintEN = "en";
    std::string lauchHintUrl = "NULL";
    bool rateReward = false;
    int shareReward = 0;
    int adRewardDiamondCount = 10;
    int adRewardCoinCount = 200;
    int smbxInterval = 0;
    int minVersionLimit = 0;
    bool zhuanPanOpen = false;
    int reviveDefaultDiamond = 100;
    int reviveForbiddenDiamond = 100;
    int updateTargetVersion = 100;
    ReplayStarConfig replayStarConfig = ReplayStarConfig::Star1;
    bool dailyRewardOpen = false;
    int serverInitTime = 0;
    // The documents' addresses: none is built in (the settings file names
    // them for the screens); a backend may send its own.
    std::string termsUrlCn;
    std::string kidsPrivacyUrlCn;
    std::string privacyUrlCn;
    std::string termsUrl;
    std::string privacyUrl;
    bool newYearOpen = false;
    bool n2Open = false;
    int adReviveLimit = 0;
    int adReviveDayCount = 0;
    int minSaveDataTime = 200;

    // Applies one configuration text on top of the current values. Nothing in
    // it is an error: an unknown key, a missing value or one of the wrong form
    // or out of range leaves its field as it was.
    void ParseServerConfig(std::string_view configStr);
};

// The values in force; `ServerConfig = {}` puts back the built-in defaults.
inline ServerConfigValues ServerConfig;

struct Build {
    static constexpr int Version = framework::plugins::VersionInfo::Version;
    // The store-review mode: never on in this game.
    static constexpr bool IsInConfirm() { return false; }
    static constexpr float Pop_Alpha_Mask_Depth = 0.68f;
    static constexpr float Double_Tap_Interval = 0.2f;
};

// The game's writable folders below the framework's storage path; each is
// made when first asked for.
struct User {
    static std::string HeadStoragePath();
    static std::string RankStoragePath();
    static int getTotalLevelCount() { return 8; }
};

}  // namespace shell
