/*
 * Checks the rules of the player's saved data through two layers: UserDefaults, which reads and
 * writes single keys, and UserDataMgr, which adds rules such as caps and stars that never fall.
 * Both work on the preference store that the fixture sets up for each test, so a value written
 * through one can be checked through the other. The manager is a single instance that outlives
 * each test, so a test that gives it hooks must take them away again.
 */
#include "player_data_fixture.h"

#include "playerdata/data/guide_ids.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/upgrade_items.h"
#include "playerdata/data/user_defaults.h"
#include "support/expect_errors.h"

namespace {

using gamecore::LevelNumber;
using gamecore::LevelState;
using gamecore::StoreNumber;
using gamecore::UpgradeItem;
using playerdata::UserDefaults;

using PlayerData = test::PlayerData;

// The old name has to be stored before the first check of the defaults, because that run moves it
// to the names of the single stores and empties the old key.
TEST_F(PlayerData, FirstRunWritesDefaultsOnceAndMovesTheOldName) {
    UserDefaults::SetString(UserDefaults::User_Set_Name, "Ann");
    UserDefaults::CheckUserDefaults();
    EXPECT_EQ(data.GetUserCoin(), 1000);
    EXPECT_EQ(data.GetUserDiamond(), 0);
    for (auto prop :
         {gamecore::PropType::No_Kao_Hu, gamecore::PropType::Double_Coin, gamecore::PropType::Li_Ke_Shu,
          gamecore::PropType::Dan_Gao, gamecore::PropType::Auto_Send})
        EXPECT_EQ(data.GetGamePropCount(prop), 2);
    EXPECT_EQ(data.GetUserEnergy(), 5);
    EXPECT_EQ(data.GetCurInProcessStore(), StoreNumber{101});
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Da_Zhuan_Pan_Free_Count), 1);
    EXPECT_EQ(UserDefaults::GetString(UserDefaults::User_Set_Name), "");
    EXPECT_EQ(data.GetStoreName(StoreNumber{701}), "Ann");  // the seventh name
    EXPECT_EQ(data.GetStoreName(StoreNumber{801}), "");     // the eighth is not
    // An empty name alone could also come from a key written with nothing in it, so the key itself
    // must be absent.
    EXPECT_FALSE(UserDefaults::HasKey("User_Set_Name_8"));

    data.SetUserCoin(0);
    UserDefaults::CheckUserDefaults();
    EXPECT_EQ(data.GetUserCoin(), 0);  // a second start keeps what was spent
}

// Saved values lie in the store under these exact strings. If one changed, a value written under
// the former key would no longer be found, so odd spellings and capitals have to be kept letter
// for letter.
TEST_F(PlayerData, KeysKeepTheirStoredNames) {
    EXPECT_EQ(UserDefaults::Is_Hinted_Nomal_Update_V, "Is_Hinted_Nomal_Update_V");
    EXPECT_EQ(playerdata::LevelStateKey(LevelNumber{101}), "Level_State_101");
    EXPECT_EQ(playerdata::StoreUnlockedKey(StoreNumber{201}), "MiXian_Store_Is_Unlocked");
    // The item's number is turned into its name, and the grade and the open flag differ only in
    // the prefix put before that name.
    EXPECT_EQ(playerdata::UpgradeGradeKey(UpgradeItem{114}), "Upgrade_Item_Jian_Bing_Guo");
    EXPECT_EQ(playerdata::UpgradeOpenKey(UpgradeItem{114}), "Item_Open_Upgrade_Jian_Bing_Guo");
    EXPECT_EQ(playerdata::GuideIdKey(1000), "Guide_ID_Guide_Fisrt_Game");
    EXPECT_EQ(playerdata::GuideIdKey(101003), "Guide_ID_Guo_jian_Bing");
    EXPECT_EQ(playerdata::GuideIdKey(301302), "Guide_ID_" + std::string(playerdata::GuideIdName(301302)));
    EXPECT_EQ(data.GetEndlessLevelBestScoreKey(StoreNumber{302}), "Endless_Level_Best_Score_N");
    EXPECT_EQ(data.GetEndlessLevelBestScoreKey(StoreNumber{1602}), "Endless_Level_Best_Score_S5");
    test::ExpectErrors errors;
    // An empty store number still gives a key text, but logs one error.
    EXPECT_EQ(data.GetEndlessLevelBestScoreKey(StoreNumber{}), "Unknown");
    EXPECT_EQ(errors.messages.size(), 1u);
}

// A store that is not on the street keeps no name, and the log says which one in English.
TEST_F(PlayerData, NamingAnUnknownStoreIsRefusedAndNamesIt) {
    test::ExpectErrors errors;
    data.SetStoreName(StoreNumber{999}, "Ann");
    EXPECT_EQ(data.GetStoreName(StoreNumber{999}), "");
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("999"), std::string::npos) << errors.messages[0];
    EXPECT_NE(errors.messages[0].find("not a known store"), std::string::npos) << errors.messages[0];
}

TEST_F(PlayerData, BooleansAreTrueOnlyForAStoredOne) {
    // A stored 2 reads as false although the default is true: the default serves absent keys only,
    // and a key that is present must hold 1.
    UserDefaults::SetInt("flag", 2);
    EXPECT_FALSE(UserDefaults::GetBool("flag", true));
    EXPECT_TRUE(UserDefaults::GetBool("absent", true));
    EXPECT_TRUE(UserDefaults::GetBool(UserDefaults::Is_First_Use_Cai_Ban, true));
}

// States are ordered numbers: -1 is closed, 0 open, and above that the stars. UpdateLevelState
// keeps the higher one, so Star2 followed by Open stays at 2.
TEST_F(PlayerData, LevelsOpenInOrderAndStarsNeverFall) {
    EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 0);
    EXPECT_EQ(data.GetLevelState(LevelNumber{102}), -1);
    data.UpdateLevelState(LevelNumber{102}, LevelState::Star2);
    data.UpdateLevelState(LevelNumber{102}, LevelState::Open);
    EXPECT_EQ(data.GetLevelState(LevelNumber{102}), 2);

    data.SetStoreUnlocked(StoreNumber{302});
    EXPECT_TRUE(UserDefaults::GetBool("ChunJie_Store_Is_Unlocked"));
    // Unlocking store 302 opens level 351. Level 302 shares only the number with the store and
    // stays closed, so one cannot stand in for the other.
    EXPECT_EQ(data.GetLevelState(LevelNumber{351}), 0);
    EXPECT_EQ(data.GetLevelState(LevelNumber{302}), -1);

    data.ForceSetLevelState(LevelNumber{201}, LevelState::Star3);
    data.ForceSetLevelState(LevelNumber{202}, LevelState::Star2);
    data.ForceSetLevelState(LevelNumber{203}, LevelState::Open);
    data.ForceSetLevelState(LevelNumber{233}, LevelState::Star3);  // the endless level never counts
    // 3 + 2 + 0 from levels 201 to 203; with level 233 counted it would be 8.
    EXPECT_EQ(data.GetStoreStarsCount(StoreNumber{201}), 5);

    EXPECT_EQ(data.GetLevelGameType(LevelNumber{1746}), StoreNumber{1701});
    // A level number that belongs to no store gives an empty StoreNumber, which callers must be
    // ready for.
    EXPECT_EQ(data.GetLevelGameType(LevelNumber{1747}), StoreNumber{});
    EXPECT_EQ(data.GetLevelGameType(LevelNumber{126}), StoreNumber{});
    EXPECT_TRUE(data.GetStoreUnlocked(StoreNumber{101}));
    EXPECT_FALSE(data.GetStoreUnlocked(StoreNumber{201}));
}

TEST_F(PlayerData, EnergyIsCappedAndGradesOnlyRise) {
    data.SetUserEnergy(4);
    data.UpdateUserEnergy(3);
    // 4 + 3 would be 7. The key is read directly to show that the cap holds for the stored value
    // and not just for what the manager's getter returns.
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::User_Energy_Count), 5);
    data.SetUserEnergy(9);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::User_Energy_Count), 5);

    // An item without a stored grade counts as grade 1. Later updates keep the higher grade, so 2
    // after 3 changes nothing.
    EXPECT_EQ(data.GetUpgradeItemGrade(UpgradeItem{951}), 1);
    data.UpdateUpgradeItemGrade(UpgradeItem{951}, 3);
    data.UpdateUpgradeItemGrade(UpgradeItem{951}, 2);
    EXPECT_EQ(data.GetUpgradeItemGrade(UpgradeItem{951}), 3);
}

// The hook gets the amount spent as a positive number, 30 for a change of -30, and runs before the
// new count is stored. Code called from it therefore still reads 100.
TEST_F(PlayerData, SpentDiamondsReachTheDailyTaskBeforeTheCountChanges) {
    int spent = 0, countWhenTold = -1;
    playerdata::PlayerDataHooks hooks;
    hooks.diamondsSpent = [&](int amount) {
        spent = amount;
        countWhenTold = data.GetUserDiamond();
    };
    data.SetHooks(hooks);
    data.SetUserDiamond(100);
    data.UpdateUserDiamond(-30, false);
    EXPECT_EQ(spent, 30);
    EXPECT_EQ(countWhenTold, 100);
    EXPECT_EQ(data.GetUserDiamond(), 70);
    // The lambda refers to local variables of this test, so it must not stay in the manager after
    // they are gone.
    data.SetHooks({});
}

TEST_F(PlayerData, ResetLogsOutAndKeepsEnergySpinsAndPassPhrase) {
    UserDefaults::CheckUserDefaults();
    data.SetLoginType(playerdata::LoginType::Lumo);
    data.SetLoginUserID("user-1234567");
    // Energy 3 and coins 5 both differ from their defaults of 5 and 1000, so after the reset a
    // kept value can be told from one written anew.
    data.SetUserEnergy(3);
    data.SetUserCoin(5);
    UserDefaults::SetString(UserDefaults::Current_Encryption_Key, "p4");
    data.ForceSetLevelState(LevelNumber{101}, LevelState::Star3);
    data.ResetLocalData();
    EXPECT_FALSE(data.GetIsLogined());
    EXPECT_EQ(data.GetUserCoin(), 1000);
    EXPECT_EQ(data.GetUserEnergy(), 3);
    EXPECT_EQ(UserDefaults::GetString(UserDefaults::Current_Encryption_Key), "p4");
    EXPECT_EQ(data.GetLevelState(LevelNumber{101}), 0);
    EXPECT_EQ(UserDefaults::GetInt(UserDefaults::Cur_Launch_Count), 1);
}

TEST(UpgradeItems, NumbersAscendAndNamesAreUnique) {
    auto items = playerdata::AllUpgradeItems();
    // The count is fixed here, so adding or removing an item means changing this number too.
    ASSERT_EQ(items.size(), 350u);
    std::set<std::string_view> names;
    for (size_t i = 0; i < items.size(); ++i) {
        // Strictly less, so a repeated number fails as well as a wrong order.
        if (i) EXPECT_LT(items[i - 1].number, items[i].number);
        EXPECT_TRUE(names.insert(items[i].name).second) << items[i].name;
        EXPECT_NE(gamecore::StoreByKey(items[i].store), nullptr) << items[i].store;
    }
    EXPECT_EQ(playerdata::FindUpgradeItem(UpgradeItem{951})->store, "XinJiang");
    EXPECT_EQ(playerdata::FindUpgradeItem("Jian_Bing_Guo")->number, 114);
    // An unknown number gives a null pointer, so callers have to check before they read the item.
    EXPECT_EQ(playerdata::FindUpgradeItem(UpgradeItem{0}), nullptr);
}

}  // namespace
