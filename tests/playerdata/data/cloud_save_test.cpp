/*
 * Checks the cloud save text in both directions. GetUserDataStr writes the player's progress as
 * one string, RestoreClientByServerData merges such a string into the local store, and
 * CheckServerProcessIsFront decides whether the server's copy is ahead of the device. The fixture
 * plugs in achievement records held in memory and can seed the player that kWorkedExample
 * describes. That one string is thus the expected output of writing, the input for reading, and
 * the proof that refused text changed nothing.
 */
#include "player_data_fixture.h"
#include "support/expect_errors.h"

#include "playerdata/data/cloud_save.h"
#include "playerdata/data/user_defaults.h"

#include <map>

namespace {

using gamecore::LevelNumber;
using gamecore::LevelState;
using gamecore::StoreNumber;
using gamecore::UpgradeItem;
using playerdata::UserDefaults;

// Each section ends in a, each list item in i, and v parts the values within an item: 101v3i is
// level 101 with three stars, 502v3v1i is achievement 502 at count 3 with its reward taken. First
// come diamonds, coins and five boosters, then stores, levels, upgrades and achievements; the
// seventh section is the version.
constexpr std::string_view kWorkedExample =
    "12i1500i2i1i0i3i2ia101i201ia101v3i102v2i201v1ia114v2i122v1ia502v3v1ia0a8a101v35ia1000a1a2025a";

// Achievement records in memory. The getters look before they read, so asking for an id never adds
// an entry. Has must accept the same ids that Ids lists.
class Achievements : public playerdata::AchievementRecords {
public:
    std::vector<int> Ids() const override { return {101, 502, 301}; }
    bool Has(int id) const override { return id == 101 || id == 502 || id == 301; }
    int GetCurCount(int id) const override { return counts.contains(id) ? counts.at(id) : 0; }
    void SetCurCount(int id, int count) override { counts[id] = count; }
    bool GetIsGotReward(int id) const override { return rewards.contains(id) && rewards.at(id); }
    void SetIsGotReward(int id, bool taken) override { rewards[id] = taken; }
    std::map<int, int> counts;
    std::map<int, bool> rewards;
};

class CloudSave : public test::PlayerData {
protected:
    CloudSave() { data.SetAchievements(&achievements); }
    // The data holds a pointer to the member below. This body runs before members are destroyed,
    // so the pointer is cleared while it is still valid.
    ~CloudSave() override { data.SetAchievements(nullptr); }

    // The player of the worked example.
    void SeedWorkedExample() {
        data.SetUserDiamond(12);
        data.SetUserCoin(1500);
        // The five boosters, in the order in which the text lists them: 2, 1, 0, 3, 2.
        data.SetGamePropCount(UserDefaults::Prop_Dan_Gao, 2);
        data.SetGamePropCount(UserDefaults::Prop_No_Kao_Hu, 1);
        data.SetGamePropCount(UserDefaults::Prop_Li_Ke_Shu, 0);
        data.SetGamePropCount(UserDefaults::Prop_Double_Coin, 3);
        data.SetGamePropCount(UserDefaults::Prop_Auto_Send, 2);
        data.SetStoreUnlocked(StoreNumber{201});
        data.ForceSetLevelState(LevelNumber{101}, LevelState::Star3);
        data.ForceSetLevelState(LevelNumber{102}, LevelState::Star2);
        // Open but without stars, so level 103 does not appear in the text.
        data.ForceSetLevelState(LevelNumber{103}, LevelState::Open);
        data.ForceSetLevelState(LevelNumber{201}, LevelState::Star1);
        data.SetItemOpenUpgrade(UpgradeItem{114});
        data.UpdateUpgradeItemGrade(UpgradeItem{114}, 2);
        // Opened and given no grade, yet written as 122v1: opening an item puts it at grade 1.
        data.SetItemOpenUpgrade(UpgradeItem{122});
        // The other two achievements keep a count of 0 and are left out of the text.
        achievements.counts[502] = 3;
        achievements.rewards[502] = true;
        // One below the 8 in the text, because writing raises the version first.
        data.SetGameDataVersion(7);
        data.SetEndlessLevelBestScore(StoreNumber{101}, 35);
        UserDefaults::SetBool(UserDefaults::Is_More_Anim_Girl_Cut_Unlock, true);
        UserDefaults::SetBool(UserDefaults::Is_Had_Opened_Smbx, true);
        UserDefaults::SetInt(UserDefaults::N1_Leaderboard_Reset_Year, 2025);
    }

    Achievements achievements;
};

TEST_F(CloudSave, WritesTheWorkedExampleByteForByteAndRaisesTheVersion) {
    SeedWorkedExample();
    // Writing has a side effect: the stored version goes from 7 to 8, and the text carries the new
    // number. A second call would therefore give a different text.
    EXPECT_EQ(data.GetUserDataStr(), kWorkedExample);
    EXPECT_EQ(data.GetGameDataVersion(), 8);
}

TEST_F(CloudSave, ReadsTheWorkedExampleBackIntoAFreshStore) {
    ASSERT_TRUE(data.RestoreClientByServerData(kWorkedExample));
    EXPECT_EQ(data.GetUserDiamond(), 12);
    EXPECT_EQ(data.GetUserCoin(), 1500);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::Double_Coin), 3);
    EXPECT_EQ(data.GetGamePropCount(gamecore::PropType::No_Kao_Hu), 1);
    EXPECT_TRUE(data.GetStoreUnlocked(StoreNumber{201}));
    EXPECT_EQ(data.GetCurInProcessStore(), StoreNumber{201});
    EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 3);
    EXPECT_EQ(data.GetLevelState(LevelNumber{102}), 2);
    EXPECT_EQ(data.GetLevelState(LevelNumber{103}), 0);  // opened by passing 102
    EXPECT_TRUE(data.GetItemIsOpenUpgrade(UpgradeItem{114}));
    EXPECT_EQ(data.GetUpgradeItemGrade(UpgradeItem{114}), 2);
    EXPECT_EQ(achievements.counts[502], 3);
    EXPECT_TRUE(achievements.rewards[502]);
    // Reading takes the version as it stands, where writing adds one.
    EXPECT_EQ(data.GetGameDataVersion(), 8);
    EXPECT_EQ(data.GetEndlessLevelBestScore(StoreNumber{101}), 35);
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_More_Anim_Girl_Cut_Unlock));
    EXPECT_FALSE(UserDefaults::GetBool(UserDefaults::Is_More_Anim_Grandma_Unlock));
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Had_Opened_Smbx));
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::N1_Leaderboard_Reset_Year), 2025);
}

TEST_F(CloudSave, RefusesTextThatIsNoSaveAndChangesNothing) {
    SeedWorkedExample();
    test::ExpectErrors errors;  // each refusal is logged
    // The worked example has eleven sections, so the row of twelve has one too many. Fewer are
    // accepted, as the short saves in later tests show, provided the last one is closed by its a.
    const std::string_view refused[] = {
        "",                                         // no save at all
        "12i1500i2i1i0i3i2ia101i",                  // cut short inside a section
        "12i1500i2i1i0i3i2ia101i201ia101v3i102v2",  // cut short inside an item
        "12i1500i2i1i0i3i2ia101ia a0a8a",           // a space
        "12i1500i2i1i0i3i2ia101ia\u4e2da",          // a letter of another script
        "12i15x0i2i1i0i3i2ia101ia",                 // a letter that separates nothing
        "0a0a0a0a0a0a0a0a0a0a0a0a",                 // twelve sections
        "<html>502 Bad Gateway</html>",             // an error page in place of the save
    };
    for (std::string_view text : refused) {
        int coins = data.GetUserCoin(), version = data.GetGameDataVersion();
        std::string error;
        // A refusal has to give its reason through the optional second argument.
        EXPECT_FALSE(data.RestoreClientByServerData(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(data.GetUserCoin(), coins) << text;
        EXPECT_EQ(data.GetGameDataVersion(), version) << text;
        EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 3) << text;
    }
    // The whole progress is still the example's.
    data.SetGameDataVersion(7);
    // The version was put back to 7 just before, since writing raises it and the example holds 8.
    EXPECT_EQ(data.GetUserDataStr(), kWorkedExample);
}

TEST_F(CloudSave, SkipsUnknownAndOutOfRangeItemsButKeepsTheRest) {
    // Level 101 at 9 stars, a level 9999, store 777, item 999 and a grade 0, an
    // unparsable coin count and a number too large for 32 bits.
    UserDefaults::CheckUserDefaults();
    std::string error;
    // A bad item is dropped alone and its neighbours count: 777 goes and 201 stays, 101v9 and
    // 9999v3 go and 102v2 stays, 114v0 goes and 115v3 stays. The achievement section is empty,
    // which is allowed.
    ASSERT_TRUE(data.RestoreClientByServerData(
        "7i99999999999i5ia777i201ia101v9i9999v3i102v2i1v1v1ia999v2i114v0i115v3iaa0a12a", &error))
        << error;
    EXPECT_EQ(data.GetUserDiamond(), 7);
    EXPECT_EQ(data.GetUserCoin(), 1000);  // the first-run coins stay
    EXPECT_EQ(data.GetGamePropCount(UserDefaults::Prop_Dan_Gao), 5);
    EXPECT_TRUE(data.GetStoreUnlocked(StoreNumber{201}));
    EXPECT_FALSE(UserDefaults::HasKey("777_Store_Is_Unlocked"));
    // Nine stars are ignored and not cut down to three: the level stays open with none.
    EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 0);
    EXPECT_EQ(data.GetLevelState(LevelNumber{102}), 2);
    EXPECT_FALSE(data.GetItemIsOpenUpgrade(UpgradeItem{114}));
    EXPECT_EQ(data.GetUpgradeItemGrade(UpgradeItem{115}), 3);
    EXPECT_EQ(data.GetGameDataVersion(), 12);

    // Counts below 0 are damaged: the device's diamonds, coins and boosters stay.
    ASSERT_TRUE(data.RestoreClientByServerData("-3i-1500i-2i4ia101ia", &error)) << error;
    EXPECT_EQ(data.GetUserDiamond(), 7);
    EXPECT_EQ(data.GetUserCoin(), 1000);
    EXPECT_EQ(data.GetGamePropCount(UserDefaults::Prop_Dan_Gao), 5);
    // Each count is judged by itself: the -2 before it is dropped, while this 4 is stored.
    EXPECT_EQ(data.GetGamePropCount(UserDefaults::Prop_No_Kao_Hu), 4);
}

TEST_F(CloudSave, RestoreNeverLowersStarsOrGradesButReplacesCoins) {
    data.ForceSetLevelState(LevelNumber{101}, LevelState::Star3);
    data.UpdateUpgradeItemGrade(UpgradeItem{114}, 3);
    data.SetUserCoin(9000);
    // Stars and grades keep the larger value, so 1 does not replace 3. Coins are taken from the
    // text even when that is less: 9000 becomes 200.
    ASSERT_TRUE(data.RestoreClientByServerData("0i200ia101ia101v1ia114v1ia"));
    EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 3);
    EXPECT_EQ(data.GetUpgradeItemGrade(UpgradeItem{114}), 3);
    EXPECT_EQ(data.GetUserCoin(), 200);
}

// Open screens redraw on the reset event, so it must follow every restore that
// changed stored data, a short one included, and only those short ones.
TEST_F(CloudSave, TheResetEventFollowsEveryRestoreThatChangedData) {
    int resets = 0;
    auto handler = std::make_shared<gamecore::GameEventHandler>();
    // The event is matched by this name, so it has to be the one that the restore sends.
    handler->eventID = "Game_Data_Reset";
    handler->handler = [&](const gamecore::EventPayload&) {
        ++resets;
        return false;
    };
    gamecore::GameDriver::Instance().AddHandler(handler);

    // Only the first three sections: counts, one store and one level.
    constexpr std::string_view kShort = "1i2i3i4i5i6i7ia101ia101v2ia";
    ASSERT_TRUE(data.RestoreClientByServerData(kShort));
    EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 2);
    EXPECT_EQ(resets, 1);
    ASSERT_TRUE(data.RestoreClientByServerData(kShort));
    EXPECT_EQ(resets, 1) << "the same short save again changes nothing";
    ASSERT_TRUE(data.RestoreClientByServerData(kWorkedExample));
    EXPECT_EQ(resets, 2);
    ASSERT_TRUE(data.RestoreClientByServerData(kWorkedExample));
    // The second whole restore brings no new values and still sends the event, unlike the short
    // one.
    EXPECT_EQ(resets, 3) << "a whole save always ends in the event";
}

TEST_F(CloudSave, ComparesTheServersLastPassedLevelThenTheVersion) {
    // The device columns are level states: 1 to 3 are stars, 0 is open but not passed, and -1 is
    // not open yet.
    struct Case {
        const char* server;
        int device101, device102, deviceVersion;
        bool serverAhead;
    };
    // In the third row both sides have two stars on 101, the last level the server passed, and the
    // device has not passed 102, so the versions decide: 9 against 4 puts the server ahead. In the
    // fourth row one star on 102 puts the device further on, and the same versions no longer
    // matter.
    const Case cases[] = {
        {"0ia101ia101v2ia", 3, -1, 0, false},       // device holds more stars
        {"0ia101ia101v2ia", 1, -1, 0, true},        // server holds more stars
        {"0ia101ia101v2iaaa0a9a", 2, 0, 4, true},   // equal, next open only, older device
        {"0ia101ia101v2iaaa0a9a", 2, 1, 4, false},  // equal, next passed on the device
        {"0ia101ia101v2iaaa0a3a", 2, 0, 4, false},  // equal, device newer
        {"0ia101iaaaa0a9a", 0, -1, 9, false},       // nothing passed, same version
    };
    for (const Case& c : cases) {
        // Every row sets all three values, so none depends on the row before. The forced setter
        // can also lower a state, which going from 3 stars to 1 needs.
        data.ForceSetLevelState(LevelNumber{101}, static_cast<LevelState>(c.device101));
        data.ForceSetLevelState(LevelNumber{102}, static_cast<LevelState>(c.device102));
        data.SetGameDataVersion(c.deviceVersion);
        EXPECT_EQ(data.CheckServerProcessIsFront(c.server), c.serverAhead) << c.server;
    }
}

TEST_F(CloudSave, OnlyAnEmptyAnswerCountsAsACheckedNewPlayer) {
    // Both answers return false, so only the stored flag tells them apart. The garbage has to come
    // first, because the empty answer sets the flag and nothing here clears it.
    EXPECT_FALSE(data.CheckServerProcessIsFront("garbage"));
    EXPECT_FALSE(UserDefaults::GetBool(UserDefaults::Is_Checked_Server_Process));
    EXPECT_FALSE(data.CheckServerProcessIsFront(""));
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_Checked_Server_Process));
}

}  // namespace
