#pragma once
// The one door to the player's persistent data: currencies, energy, props,
// level states, unlocked stores, upgrade grades, tutorial flags, store names,
// endless records, the login and the data version. Nothing is cached: every
// read goes to the preference store and every write is committed at once.
// It also carries the choices of the play in progress, which are not stored.

#include "gamecore/level/level_enums.h"
#include "gamecore/level/level_numbers.h"
#include "gamecore/level/level_progress.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace playerdata {

NAMED_ENUM(LoginType, int, None = 0, Apple = 1, Facebook = 2, Lumo = 3, Kelvra = 4, Mi = 5, Google = 6,
           Huawei = 7)

// The achievements' counters and reward flags, kept by the achievement manager.
class AchievementRecords {
public:
    virtual ~AchievementRecords() = default;
    // Every achievement id, in the manager's table order.
    virtual std::vector<int> Ids() const = 0;
    virtual bool Has(int id) const = 0;
    virtual int GetCurCount(int id) const = 0;
    virtual void SetCurCount(int id, int count) = 0;
    virtual bool GetIsGotReward(int id) const = 0;
    virtual void SetIsGotReward(int id, bool taken) = 0;
};

// What the player data tells managers of other parts of the game.
struct PlayerDataHooks {
    std::function<void(int spent)> diamondsSpent;            // the daily diamond task
    std::function<void(const std::string& id)> loginUserId;  // the crash reporter's user id
    std::function<void(int keptEnergy)> loggedOut;           // the energy manager
    std::function<int64_t()> gameClockNow;                   // seconds since 1970, as the game counts them
};

class UserDataMgr final : public gamecore::LevelProgress {
public:
    static constexpr int kMaxEnergy = 5;

    static UserDataMgr& Instance();

    void SetAchievements(AchievementRecords* records) { achievements_ = records; }
    AchievementRecords* achievements() const { return achievements_; }
    void SetHooks(PlayerDataHooks hooks) { hooks_ = std::move(hooks); }

    // The play in progress.
    gamecore::StoreNumber curChooseGameType;
    int curChooseLevelIndex = 0;
    bool curIsRepeatPlayLevel = false;
    std::string curChoosePropID;
    bool isBuHuiKaoHu = false;
    bool isInstantMake = false;
    bool isDoubleCoin = false;
    bool isAutoSend = false;
    int curChooseLevelState = -1;
    gamecore::ReviveType curReviveType = gamecore::ReviveType::None;
    int autoJumpLevelIndex = -1;
    bool isCanShowHiddenStoreTipsPanel = true;
    bool isNeedAutoHintChangeName = false;
    bool isNeedGuideTapEndlessLevel = false;
    int smbxCheckCounter = 0;
    void ResetTempState();

    // Currencies
    int GetUserCoin() const;
    int GetUserDiamond() const;
    void SetUserCoin(int newCount);
    void SetUserDiamond(int newCount);
    void UpdateUserCoin(int changeCount, bool isImmediatelyUpdateUI);
    void UpdateUserDiamond(int changeCount, bool isImmediatelyUpdateUI);
    bool CheckUserCoinIsEnough(int needCount) const { return GetUserCoin() >= needCount; }
    bool CheckUserDiamondIsEnough(int needCount) const { return GetUserDiamond() >= needCount; }

    // Energy, capped at kMaxEnergy
    int GetUserEnergy() const;
    void SetUserEnergy(int newCount);
    void UpdateUserEnergy(int changeCount);

    // Props, by key (Prop_Dan_Gao ...) or kind
    int GetGamePropCount(std::string_view key) const;
    int GetGamePropCount(gamecore::PropType type) const;
    void SetGamePropCount(std::string_view key, int newCount);
    void UpdateGamePropCount(std::string_view key, int changeCount);
    static std::string_view PropKey(gamecore::PropType type);

    // Levels and stores
    int GetLevelState(gamecore::LevelNumber level) const;
    void UpdateLevelState(gamecore::LevelNumber level, gamecore::LevelState state) override;
    void ForceSetLevelState(gamecore::LevelNumber level, gamecore::LevelState state);
    gamecore::StoreNumber GetLevelGameType(gamecore::LevelNumber level) const;
    int GetStoreStarsCount(gamecore::StoreNumber store) const;
    bool GetStoreUnlocked(gamecore::StoreNumber store) const;
    void SetStoreUnlocked(gamecore::StoreNumber store);
    gamecore::StoreNumber GetCurInProcessStore() const;
    void SetCurInProcessStore(gamecore::StoreNumber store);
    std::string GetStoreName(gamecore::StoreNumber store) const;
    void SetStoreName(gamecore::StoreNumber store, std::string_view newName);
    int GetUpgradeRecommendItem(gamecore::StoreNumber store) const;
    int GetUpgradeRecommendCoin(gamecore::StoreNumber store) const;
    void SetUpgradeRecommendItem(gamecore::StoreNumber store, gamecore::UpgradeItem item) override;
    void SetUpgradeRecommendCoin(gamecore::StoreNumber store, int coins) override;

    // Upgrade items and tutorial steps
    int GetUpgradeItemGrade(gamecore::UpgradeItem item) const;
    void UpdateUpgradeItemGrade(gamecore::UpgradeItem item, int grade);
    bool GetItemIsOpenUpgrade(gamecore::UpgradeItem item) const;
    void SetItemOpenUpgrade(gamecore::UpgradeItem item) override;
    bool GetGuideIdIsDone(int guideId) override;
    void UpdateGuideIdDone(int guideId) override;

    // Story visitors
    void SetNpcUnlock(gamecore::NpcType npc, bool unlocked) override;
    void SetStoryReadStateInGame(gamecore::NpcType npc, int chapter, bool read) override;
    void SetStoryReadStateOutGame(gamecore::NpcType npc, int chapter, bool read);
    void SetFlag(std::string_view key, bool value) override;

    // Endless levels
    std::string GetEndlessLevelBestScoreKey(gamecore::StoreNumber store) const;
    int GetEndlessLevelBestScore(gamecore::StoreNumber store) const;
    void SetEndlessLevelBestScore(gamecore::StoreNumber store, int newRecord);

    // Login and data version
    LoginType GetLoginType() const;
    void SetLoginType(LoginType type);
    std::string GetLoginUserID() const;
    void SetLoginUserID(std::string_view id);
    bool GetIsLogined() const;
    int GetGameDataVersion() const;
    void SetGameDataVersion(int version);
    bool IsNoOf() const;

    // The cloud save (see cloud_save.h).
    std::string GetUserDataStr();
    bool CheckServerProcessIsFront(std::string_view serverData);
    // False, with nothing changed, when the text is no readable save.
    bool RestoreClientByServerData(std::string_view serverData, std::string* error = nullptr);

    // Wipes the player's data on this device and keeps what must survive a log-out.
    void ResetLocalData();

private:
    UserDataMgr() = default;

    AchievementRecords* achievements_ = nullptr;
    PlayerDataHooks hooks_;
};

// Keys built at run time.
std::string LevelStateKey(gamecore::LevelNumber level);
std::string StoreUnlockedKey(gamecore::StoreNumber store);
std::string UpgradeGradeKey(gamecore::UpgradeItem item);
std::string UpgradeOpenKey(gamecore::UpgradeItem item);

}  // namespace playerdata
