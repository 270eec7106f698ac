#pragma once
// The daily tasks: three of a table of ten are in use at a time. Play posts
// progress to them; a finished task pays when the player claims it, and two
// claimed tasks open a big gift. A task can be exchanged for another for 5
// diamonds. Every 86,400 clock seconds after the last reset (not at midnight)
// all tasks reset and three new ones are drawn. The state of each lives in the
// preference store, so a period survives restarts.

#include "playerdata/progress/progress_notice.h"

#include "engine/scene/enum_names.h"
#include "gamecore/bus/game_event_behaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace playerdata {

NAMED_ENUM(TaskID, int32_t, Pass_Any_Level = 101, Service_Any_Customer = 102, Earn_Some_Coin = 103,
           Use_Coin_To_Upgrade = 104, Use_Some_Tool = 105, Get_Some_3_Star = 106, Get_Some_Zan = 107,
           Make_Some_Food = 108, Finish_Some_Video = 109, Use_Some_Diamond = 110)

// One task. A reward above 0 is that many diamonds; 0 or below, its absolute value in coins.
struct TaskItem : ProgressItem {
    TaskItem(TaskID ID, int target, std::string sTitle, std::string sDes, int reward);

    TaskID id;

    void UpdateTranslation();
    std::string GetKeyString() const override;  // "Task_" and the id's name
    // The slot, 0 to 2, while in use; -1 when spare.
    int GetIndex() const;
    void SetIndex(int index) const;
    bool IsFinished() const { return GetCurCount() >= targetCount; }
    // Spare, no progress, not claimed.
    void Reset() const;

protected:
    std::string CountKey() const override { return GetKeyString() + "_Cur_Count"; }
};

class TaskMgr : public gamecore::GameEventBehaviour {
    COMPONENT(TaskMgr, gamecore::GameEventBehaviour)

public:
    static constexpr int Reset_Interval_Time = 86400;
    static constexpr int Big_Gift_Need_Finish_Count = 2;
    static constexpr int kInUseCount = 3;
    static constexpr int kRefreshPrice = 5;  // diamonds for an exchange

    static TaskMgr* current();

    // Builds the table and the tasks in use; once per run, after the clock started.
    void Init();
    // Adds progress to the task if it is in use; progress for a spare task is dropped.
    void UpdateProcess(TaskID ID, int addCount);
    // Exchanges a task in use for a random spare one in the same slot.
    void RefreshTaskItem(const TaskItem& item);
    void ResetState();
    // The player's side. Each pays once: a task or gift already taken, or not
    // yet earned, is refused and nothing changes. The rewards are credited
    // without redrawing the counters, for a gain animation to show.
    bool ClaimReward(const TaskItem& item);
    bool OpenBigGift();
    static constexpr int kBigGiftCoins = 200;
    static constexpr int kBigGiftDiamonds = 10;
    // Spends the diamonds (counted toward the diamond task first) and exchanges
    // the task; false, with nothing spent, when the player has too few.
    bool ExchangeTask(const TaskItem& item);
    // Seconds left of this period; a clock standing before the last reset counts as none passed.
    int64_t GetResetLeftTime() const;
    int GetFinishedAndRewardedCount() const;
    bool IsExistCanGetReward() const;
    bool GetIsGotBigGift() const;
    void SetIsGotBigGift(bool isGot);
    int64_t GetLastResetTime() const;
    void SetLastsResetTime(int64_t timeSec);

    const std::vector<TaskItem*>& inUseTasksList() const { return inUse_; }
    const std::vector<TaskItem*>& notUseTasksList() const { return spare_; }
    bool isInited() const { return isInited_; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    TaskItem& CreateItem(TaskID ID, int target, std::string sTitle, std::string sDes, int reward);
    bool OnSwithLanguage();
    int RandomSpare();

    std::vector<std::unique_ptr<TaskItem>> items_;
    std::vector<TaskItem*> spare_;
    std::vector<TaskItem*> inUse_;
    int64_t lastResetTime = 0;
    bool isInited_ = false;
};

}  // namespace playerdata
