/*
 * Feeds texts to the global ServerConfig and checks the fields and stored preferences they change.
 * A text is a comma-separated row of items, each a key followed by its values behind bars. Items
 * are applied on top of what the object already holds, so a test that needs known starting values
 * resets it first. Some items set fields of the object, while nf and pt write to the preference
 * store.
 */
#include "shell/app/server_config.h"

#include "framework/core/zuv_application.h"
#include "playerdata/data/player_data_fixture.h"
#include "playerdata/data/user_defaults.h"

#include <filesystem>

namespace {

using playerdata::UserDefaults;
using shell::ServerConfig;

class ServerConfigTest : public test::PlayerData {
protected:
    // ServerConfig is one object shared by the whole process, so it is reset before and after each
    // test to keep values from leaking into another.
    ServerConfigTest() { ServerConfig = {}; }
    ~ServerConfigTest() override { ServerConfig = {}; }
};

TEST_F(ServerConfigTest, TheWorkedItemsSetTheirFieldsAndUnknownOrEmptyItemsChangeNothing) {
    ServerConfig.ParseServerConfig("minV|300,,dailyReward|true,adReward|15|300,configVersion|3|true,ql|x");
    EXPECT_EQ(ServerConfig.minVersionLimit, 300);
    EXPECT_TRUE(ServerConfig.dailyRewardOpen);
    EXPECT_EQ(ServerConfig.adRewardDiamondCount, 15);
    EXPECT_EQ(ServerConfig.adRewardCoinCount, 300);
    ServerConfig.ParseServerConfig("");
    EXPECT_EQ(ServerConfig.minVersionLimit, 300);
}

TEST_F(ServerConfigTest, BadOrOutOfRangeValuesKeepTheFieldAndFloorsStillApply) {
    struct Case {
        const char* text;
        int reviveDefault, reviveForbidden, diamonds, coins, replay, minVersion;
    };
    // Untouched fields show 100, 100, 10, 200, 1 and 0. The prices 80 and 30 are raised to their
    // floors of 100 and 50. In a full adReward each value is judged by itself: 25 is refused, yet
    // the 300 beside it is taken, while a lone 5 changes neither field. 99999999999 doesn't fit an
    // int, so the 320 before it stays.
    const Case cases[] = {
        {"reviveDiamond|80|30", 100, 50, 10, 200, 1, 0},
        {"reviveDiamond|150|70", 150, 70, 10, 200, 1, 0},
        {"adReward|25|300", 100, 100, 10, 300, 1, 0},
        {"adReward|5", 100, 100, 10, 200, 1, 0},
        {"rStar|4,rStar|x", 100, 100, 10, 200, 1, 0},
        {"rStar|3", 100, 100, 10, 200, 3, 0},
        {"minV|abc", 100, 100, 10, 200, 1, 0},
        {"minV|320,minV|99999999999", 100, 100, 10, 200, 1, 320},
    };
    for (const Case& c : cases) {
        ServerConfig = {};
        ServerConfig.ParseServerConfig(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ServerConfig.reviveDefaultDiamond, c.reviveDefault);
        EXPECT_EQ(ServerConfig.reviveForbiddenDiamond, c.reviveForbidden);
        EXPECT_EQ(ServerConfig.adRewardDiamondCount, c.diamonds);
        EXPECT_EQ(ServerConfig.adRewardCoinCount, c.coins);
        EXPECT_EQ(int(ServerConfig.replayStarConfig), c.replay);
        EXPECT_EQ(ServerConfig.minVersionLimit, c.minVersion);
    }
    // The key alone still raises a stored price below its floor.
    ServerConfig = {};
    ServerConfig.reviveDefaultDiamond = 20;
    ServerConfig.reviveForbiddenDiamond = 20;
    ServerConfig.ParseServerConfig("reviveDiamond");
    EXPECT_EQ(ServerConfig.reviveDefaultDiamond, 100);
    EXPECT_EQ(ServerConfig.reviveForbiddenDiamond, 50);
}

TEST_F(ServerConfigTest, TheLaunchHintTakesItsLinkFromTheLastPart) {
    // With two values the last one serves as both text and link, so the same words land in both
    // fields.
    ServerConfig.ParseServerConfig("lauchHint|7|Hello there");
    EXPECT_EQ(ServerConfig.lauchHintID, 7);
    EXPECT_EQ(ServerConfig.lauchHintZH, "Hello there");
    EXPECT_EQ(ServerConfig.lauchHintUrl, "Hello there");
    EXPECT_EQ(ServerConfig.lauchHintEN, "en");

    ServerConfig.ParseServerConfig("lauchHint_CN|8|Notice|https://example.org/n");
    EXPECT_EQ(ServerConfig.lauchHintID, 8);
    for (const std::string* text : {&ServerConfig.lauchHintZH_TW, &ServerConfig.lauchHintJP,
                                    &ServerConfig.lauchHintKO, &ServerConfig.lauchHintEN})
        EXPECT_EQ(*text, "Notice");
    EXPECT_EQ(ServerConfig.lauchHintUrl, "https://example.org/n");
}

TEST_F(ServerConfigTest, TwoKeysWriteThePreferenceStore) {
    // A word that is neither true nor false, here maybe, switches this flag on; FALSE in capitals
    // switches it off.
    ServerConfig.ParseServerConfig("nf|maybe,pt|p7");
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_No_Of));
    EXPECT_EQ(UserDefaults::GetString(UserDefaults::Current_Encryption_Key), "p7");
    ServerConfig.ParseServerConfig("nf|FALSE");
    EXPECT_FALSE(UserDefaults::GetBool(UserDefaults::Is_No_Of));
}

TEST_F(ServerConfigTest, ATimeWithoutValueLeavesTheClockAtZero) {
    ServerConfig.ParseServerConfig("time,n1|True,n2|no");
    EXPECT_EQ(ServerConfig.serverInitTime, 0);
    EXPECT_TRUE(ServerConfig.newYearOpen);
    EXPECT_FALSE(ServerConfig.n2Open);
}

TEST_F(ServerConfigTest, TheHeadAndRankFoldersAreMadeWhenFirstAskedFor) {
    const std::string base = framework::ZuvApplication::StoragePath();
    // Both calls run while the list is built, so both folders are made before the first check.
    for (const auto& [path, name] : {std::pair{shell::User::HeadStoragePath(), "head/"},
                                     std::pair{shell::User::RankStoragePath(), "rank/"}}) {
        EXPECT_EQ(path, base + name);
        EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
        std::error_code ignored;
        // This overload reports a failure through the error code instead of throwing, and it
        // doesn't remove a folder that has something in it.
        std::filesystem::remove(path, ignored);
    }
}

}  // namespace
