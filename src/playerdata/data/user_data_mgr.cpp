/*
 * Reads and writes the player's progress through UserDefaults, first turning stores, levels, items
 * and visitors into key strings. Setters that announce a change write first and fire the event
 * afterwards, so a handler that reads back finds the new value. Level states, upgrade grades and
 * endless records normally only rise, while coins, diamonds, energy and props take signed changes.
 * The hooks are optional and tested before they are called. ResetLocalData wipes the store and
 * puts a chosen few values back.
 */
#include "playerdata/data/user_data_mgr.h"

#include "playerdata/data/cloud_save.h"
#include "playerdata/data/game_util.h"
#include "playerdata/data/guide_ids.h"
#include "playerdata/data/store_keys.h"
#include "playerdata/data/upgrade_items.h"
#include "playerdata/data/user_defaults.h"

#include "engine/scene/log.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include <fmt/format.h>

#include <algorithm>

namespace playerdata {

using gamecore::GameDriver;
using gamecore::LevelNumber;
using gamecore::LevelState;
using gamecore::StoreNumber;
using gamecore::UpgradeItem;
using UD = UserDefaults;

namespace {

// Counts as unlocked without a stored flag, and stands in for an unknown number when stars are
// counted.
constexpr StoreNumber kJianBing{101};
// The one level that reads Open while nothing is stored for it; without this exception a new
// player would find every level locked.
constexpr LevelNumber kFirstLevel{101};

// An item missing from the table falls back to its number, so the empty item 0 yields
// "Upgrade_Item_0" rather than a bare prefix.
std::string UpgradeItemName(UpgradeItem item) {
    const UpgradeItemInfo* info = FindUpgradeItem(item);
    return info ? std::string(info->name) : std::to_string(item.value);
}

// A value without an enumerator name is written as its number, which keeps the keys of different
// visitors apart.
std::string NpcName(gamecore::NpcType npc) {
    std::string_view name = engine::EnumName(npc);
    return name.empty() ? std::to_string(static_cast<int>(npc)) : std::string(name);
}

void Fire(std::string_view event, const gamecore::EventPayload& payload = {}) {
    GameDriver::Instance().ExecHandlers(event, payload);
}

}  // namespace

// These spellings are the save format: changing a letter makes existing progress unreadable. Level
// 101 gives "Level_State_101" and store 101 gives "JianBing_Store_Is_Unlocked".
std::string LevelStateKey(LevelNumber level) { return fmt::format("Level_State_{}", level.value); }
std::string StoreUnlockedKey(StoreNumber store) { return StoreName(store) + "_Store_Is_Unlocked"; }
std::string UpgradeGradeKey(UpgradeItem item) { return "Upgrade_Item_" + UpgradeItemName(item); }
std::string UpgradeOpenKey(UpgradeItem item) { return "Item_Open_Upgrade_" + UpgradeItemName(item); }

UserDataMgr& UserDataMgr::Instance() {
    static UserDataMgr instance;
    return instance;
}

// Touches members only, not the preference store, so stored progress is unaffected. ResetLocalData
// needs it because wiping the store leaves these members as they were.
void UserDataMgr::ResetTempState() {
    curChooseGameType = StoreNumber{};
    curChooseLevelIndex = 0;
    curIsRepeatPlayLevel = false;
    isBuHuiKaoHu = isInstantMake = isDoubleCoin = isAutoSend = false;
    curChooseLevelState = -1;
    curReviveType = gamecore::ReviveType::None;
    autoJumpLevelIndex = -1;
    isCanShowHiddenStoreTipsPanel = true;
    isNeedAutoHintChangeName = false;
    curChoosePropID.clear();
    smbxCheckCounter = 0;
}

// Currencies

int UserDataMgr::GetUserCoin() const { return UD::GetInt(UD::User_Coin_Count); }
int UserDataMgr::GetUserDiamond() const { return UD::GetInt(UD::User_Diamond_Count); }

void UserDataMgr::SetUserCoin(int newCount) {
    UD::SetInt(UD::User_Coin_Count, newCount);
    Fire(gamecore::GameEvent::Coin_Update_UI, newCount);
}

void UserDataMgr::SetUserDiamond(int newCount) {
    UD::SetInt(UD::User_Diamond_Count, newCount);
    Fire(gamecore::GameEvent::Diamond_Update_UI, newCount);
}

// Without isImmediatelyUpdateUI the total is stored but no event goes out, so listeners learn of
// it only from a later one. The sum has no lower bound; a spender asks CheckUserCoinIsEnough
// first.
void UserDataMgr::UpdateUserCoin(int changeCount, bool isImmediatelyUpdateUI) {
    int total = GetUserCoin() + changeCount;
    UD::SetInt(UD::User_Coin_Count, total);
    if (isImmediatelyUpdateUI) Fire(gamecore::GameEvent::Coin_Update_UI, total);
}

void UserDataMgr::UpdateUserDiamond(int changeCount, bool isImmediatelyUpdateUI) {
    // Only a decrease is reported, and as a positive amount: a change of -30 tells the hook 30.
    // SetUserDiamond does not pass here, so setting a lower total does not count as spending.
    if (changeCount < 0 && hooks_.diamondsSpent) hooks_.diamondsSpent(-changeCount);
    int total = GetUserDiamond() + changeCount;
    UD::SetInt(UD::User_Diamond_Count, total);
    if (isImmediatelyUpdateUI) Fire(gamecore::GameEvent::Diamond_Update_UI, total);
}

// Energy

int UserDataMgr::GetUserEnergy() const { return std::min(UD::GetInt(UD::User_Energy_Count), kMaxEnergy); }

// The event carries the capped value, so listeners see the same number that GetUserEnergy returns.
void UserDataMgr::SetUserEnergy(int newCount) {
    int stored = std::min(newCount, kMaxEnergy);
    UD::SetInt(UD::User_Energy_Count, stored);
    Fire(gamecore::GameEvent::Energy_Update, stored);
}

// The cap falls on the sum, not on the change: 4 stored and 3 gained make 7, which is kept as 5.
void UserDataMgr::UpdateUserEnergy(int changeCount) {
    SetUserEnergy(UD::GetInt(UD::User_Energy_Count) + changeCount);
}

// Props

std::string_view UserDataMgr::PropKey(gamecore::PropType type) {
    using gamecore::PropType;
    switch (type) {
        case PropType::No_Kao_Hu: return UD::Prop_No_Kao_Hu;
        case PropType::Double_Coin: return UD::Prop_Double_Coin;
        case PropType::Li_Ke_Shu: return UD::Prop_Li_Ke_Shu;
        case PropType::Dan_Gao: return UD::Prop_Dan_Gao;
        case PropType::Auto_Send: return UD::Prop_Auto_Send;
    }
    // A kind without a case has no key; the count by kind tests for this empty result and answers
    // 0 without reading the store.
    return {};
}

int UserDataMgr::GetGamePropCount(std::string_view key) const { return UD::GetInt(key); }

int UserDataMgr::GetGamePropCount(gamecore::PropType type) const {
    std::string_view key = PropKey(type);
    return key.empty() ? 0 : GetGamePropCount(key);
}

// The event names neither the prop nor its count, so a listener has to read the counts it shows
// again.
void UserDataMgr::SetGamePropCount(std::string_view key, int newCount) {
    UD::SetInt(key, newCount);
    Fire(gamecore::GameEvent::Game_Prop_Update_UI);
}

void UserDataMgr::UpdateGamePropCount(std::string_view key, int changeCount) {
    SetGamePropCount(key, GetGamePropCount(key) + changeCount);
}

// Levels and stores

int UserDataMgr::GetLevelState(LevelNumber level) const {
    int fallback =
        level == kFirstLevel ? static_cast<int>(LevelState::Open) : static_cast<int>(LevelState::Lock);
    return UD::GetInt(LevelStateKey(level), fallback);
}

// Compares the states as numbers and writes only a higher one, so replaying a level with a worse
// result takes no stars away. ForceSetLevelState skips this test.
void UserDataMgr::UpdateLevelState(LevelNumber level, LevelState state) {
    if (static_cast<int>(state) > GetLevelState(level)) ForceSetLevelState(level, state);
}

void UserDataMgr::ForceSetLevelState(LevelNumber level, LevelState state) {
    UD::SetInt(LevelStateKey(level), static_cast<int>(state));
}

StoreNumber UserDataMgr::GetLevelGameType(LevelNumber level) const {
    const gamecore::StoreLevels* store = gamecore::StoreOfLevel(level);
    return store ? store->number : StoreNumber{};
}

int UserDataMgr::GetStoreStarsCount(StoreNumber store) const {
    const gamecore::StoreLevels* levels = StoreLevelsOf(store);
    if (!levels) levels = StoreLevelsOf(kJianBing);
    int stars = 0;
    // Each state is added as a number of stars, and a negative one is raised to 0 so that it takes
    // nothing from the sum: 3, 1 and -1 add up to 4. The range is half-open, so the level numbered
    // last is not counted.
    for (int level = levels->first.value; level < levels->last.value; ++level)
        stars += std::max(GetLevelState(LevelNumber{level}), 0);
    return stars;
}

// JianBing answers before the store is asked, and a number that is no store answers false even if
// a flag was saved under its digits.
bool UserDataMgr::GetStoreUnlocked(StoreNumber store) const {
    if (store == kJianBing) return true;
    if (!StoreLevelsOf(store)) return false;
    return UD::GetBool(StoreUnlockedKey(store));
}

void UserDataMgr::SetStoreUnlocked(StoreNumber store) {
    // GetLevelGameType returns this empty number for a level of no store, so its result can be
    // passed on without a check.
    if (store == StoreNumber{}) return;
    const gamecore::StoreLevels* levels = StoreLevelsOf(store);
    UD::SetBool(StoreUnlockedKey(store), true);
    // An unlocked store needs a level to play, so its first one opens too. UpdateLevelState leaves
    // a level that is further along as it is, so unlocking twice costs no stars.
    UpdateLevelState(levels ? levels->first : kFirstLevel, LevelState::Open);
}

StoreNumber UserDataMgr::GetCurInProcessStore() const {
    return StoreNumber{UD::GetInt(UD::Cur_In_Process_Store)};
}

void UserDataMgr::SetCurInProcessStore(StoreNumber store) {
    UD::SetInt(UD::Cur_In_Process_Store, store.value);
}

std::string UserDataMgr::GetStoreName(StoreNumber store) const {
    const StoreKeys* keys = FindStoreKeys(store);
    // An unknown number and a store with index 0 both give an empty string: 401 reads the name of
    // index 4, while 402 reads nothing.
    return keys && keys->nameIndex ? UD::GetString(UD::StoreNameKey(keys->nameIndex)) : std::string();
}

void UserDataMgr::SetStoreName(StoreNumber store, std::string_view newName) {
    const StoreKeys* keys = FindStoreKeys(store);
    if (!keys || !keys->nameIndex) {
        engine::log::Error("Cannot name store {}: it is not a known store", StoreName(store));
        return;
    }
    UD::SetString(UD::StoreNameKey(keys->nameIndex), newName);
}

// An unknown store reads as 0 here, and the two setters drop its value without a log entry. Store
// 501 uses the key ending in "Leng_Mian".
int UserDataMgr::GetUpgradeRecommendItem(StoreNumber store) const {
    const StoreKeys* keys = FindStoreKeys(store);
    return keys ? UD::GetInt(std::string(UD::Upgrade_Recommend_Item_) + std::string(keys->recommendWord)) : 0;
}

int UserDataMgr::GetUpgradeRecommendCoin(StoreNumber store) const {
    const StoreKeys* keys = FindStoreKeys(store);
    return keys ? UD::GetInt(std::string(UD::Upgrade_Recommend_Coin_) + std::string(keys->recommendWord)) : 0;
}

void UserDataMgr::SetUpgradeRecommendItem(StoreNumber store, UpgradeItem item) {
    if (const StoreKeys* keys = FindStoreKeys(store))
        UD::SetInt(std::string(UD::Upgrade_Recommend_Item_) + std::string(keys->recommendWord), item.value);
}

void UserDataMgr::SetUpgradeRecommendCoin(StoreNumber store, int coins) {
    if (const StoreKeys* keys = FindStoreKeys(store))
        UD::SetInt(std::string(UD::Upgrade_Recommend_Coin_) + std::string(keys->recommendWord), coins);
}

// Upgrade items and tutorial steps

int UserDataMgr::GetUpgradeItemGrade(UpgradeItem item) const {
    return UD::GetInt(UpgradeGradeKey(item), kFirstUpgradeGrade);
}

void UserDataMgr::UpdateUpgradeItemGrade(UpgradeItem item, int grade) {
    // Strictly greater, so a repeated or lower grade writes nothing. No upper limit is applied
    // here; staying within kLastUpgradeGrade is up to the caller.
    if (grade > GetUpgradeItemGrade(item)) UD::SetInt(UpgradeGradeKey(item), grade);
}

bool UserDataMgr::GetItemIsOpenUpgrade(UpgradeItem item) const { return UD::GetBool(UpgradeOpenKey(item)); }
void UserDataMgr::SetItemOpenUpgrade(UpgradeItem item) { UD::SetBool(UpgradeOpenKey(item), true); }

bool UserDataMgr::GetGuideIdIsDone(int guideId) { return UD::GetBool(GuideIdKey(guideId)); }
void UserDataMgr::UpdateGuideIdDone(int guideId) { UD::SetBool(GuideIdKey(guideId), true); }

// Story visitors

void UserDataMgr::SetNpcUnlock(gamecore::NpcType npc, bool unlocked) {
    UD::SetBool(fmt::format("{}_{}", UD::Is_Npc_Unlock, NpcName(npc)), unlocked);
}

void UserDataMgr::SetStoryReadStateInGame(gamecore::NpcType npc, int chapter, bool read) {
    UD::SetBool(fmt::format("Story_In_Game_{}_{}", NpcName(npc), chapter), read);
}

void UserDataMgr::SetStoryReadStateOutGame(gamecore::NpcType npc, int chapter, bool read) {
    UD::SetBool(fmt::format("Story_Out_Game_{}_{}", NpcName(npc), chapter), read);
    // Only the out-of-game story announces its change; the in-game setter stores silently.
    Fire(gamecore::GameEvent::Story_Out_Game_Updated);
}

void UserDataMgr::SetFlag(std::string_view key, bool value) { UD::SetBool(key, value); }

// Endless levels

std::string UserDataMgr::GetEndlessLevelBestScoreKey(StoreNumber store) const {
    const StoreKeys* keys = FindStoreKeys(store);
    // The caller gets a key even for an unknown store, so reading a record still works; the log
    // entry is the only sign of the wrong number.
    if (!keys) {
        engine::log::Error("No endless-level record key for store {}: it is not a known store",
                           StoreName(store));
        return "Unknown";
    }
    return std::string(UD::Endless_Level_Best_Score_) + std::string(keys->endlessSuffix);
}

int UserDataMgr::GetEndlessLevelBestScore(StoreNumber store) const {
    return UD::GetInt(GetEndlessLevelBestScoreKey(store));
}

void UserDataMgr::SetEndlessLevelBestScore(StoreNumber store, int newRecord) {
    // A tie or a lower score leaves the record alone.
    if (newRecord > GetEndlessLevelBestScore(store))
        UD::SetInt(GetEndlessLevelBestScoreKey(store), newRecord);
}

// Login and data version

LoginType UserDataMgr::GetLoginType() const { return static_cast<LoginType>(UD::GetInt(UD::Log_In_Type)); }
void UserDataMgr::SetLoginType(LoginType type) { UD::SetInt(UD::Log_In_Type, static_cast<int>(type)); }
std::string UserDataMgr::GetLoginUserID() const { return UD::GetString(UD::User_Login_ID); }

void UserDataMgr::SetLoginUserID(std::string_view id) {
    UD::SetString(UD::User_Login_ID, id);
    // An empty id is passed on as well, so the listener also hears when the id is cleared through
    // this method.
    if (hooks_.loginUserId) hooks_.loginUserId(std::string(id));
}

bool UserDataMgr::GetIsLogined() const {
    // Both halves are needed: a type without an id, or an id left behind with type None, counts as
    // logged out.
    return GetLoginType() != LoginType::None && !GetLoginUserID().empty();
}

int UserDataMgr::GetGameDataVersion() const {
    int version = UD::GetInt(UD::Game_Data_Version);
    engine::log::Info("Game data version read: {}", version);
    return version;
}

void UserDataMgr::SetGameDataVersion(int version) {
    engine::log::Info("Game data version set to {}", version);
    UD::SetInt(UD::Game_Data_Version, version);
}

bool UserDataMgr::IsNoOf() const { return UD::GetBool(UD::Is_No_Of); }

// The cloud save

std::string UserDataMgr::GetUserDataStr() { return WriteCloudSave(*this); }

bool UserDataMgr::CheckServerProcessIsFront(std::string_view serverData) {
    return ServerSaveIsAhead(*this, serverData);
}

bool UserDataMgr::RestoreClientByServerData(std::string_view serverData, std::string* error) {
    return RestoreCloudSave(*this, serverData, error);
}

// Resets

void UserDataMgr::ResetLocalData() {
    // These four are read before DeleteAll removes them and wait in locals until the defaults are
    // back. The energy is already capped by GetUserEnergy.
    int freeSpins = UD::GetInt(UD::Da_Zhuan_Pan_Free_Count);
    int energy = GetUserEnergy();
    bool openedBox = UD::GetBool(UD::Is_Had_Opened_Smbx);
    std::string passPhrase = UD::GetString(UD::Current_Encryption_Key, "p1");

    ResetTempState();
    UD::DeleteAll();
    // The kept values are written after this call, so whatever it sets up for a new player cannot
    // replace them.
    UD::CheckUserDefaults();

    UD::SetInt(UD::Cur_Launch_Count, 1);
    UD::SetInt(UD::Da_Zhuan_Pan_Free_Count, freeSpins);
    if (hooks_.gameClockNow) {
        // One clock reading serves both entries, so the time and the day cannot fall on different
        // sides of midnight.
        int64_t now = hooks_.gameClockNow();
        UD::SetInt64(UD::Last_Open_Time, now);
        UD::SetInt(UD::Last_Open_App_Day, CalendarDayOfMonth(now));
    }
    UD::SetBool(UD::Is_Had_Opened_Smbx, openedBox);
    UD::SetString(UD::Current_Encryption_Key, passPhrase);
    // When set, the hook takes over the kept energy; otherwise it is stored from here, which also
    // fires Energy_Update.
    if (hooks_.loggedOut)
        hooks_.loggedOut(energy);
    else
        SetUserEnergy(energy);
    UD::Save();
}

}  // namespace playerdata
