/*
 * Draws three tasks per period, records progress on them and pays out their rewards. Init builds
 * the items from the table and sorts them into the spare and in-use lists by their stored slots;
 * it needs a started clock, because the period is measured with GameClockNow. From then on Update
 * watches for the end of the period, while progress, claims and exchanges change the running one
 * and announce it through events. After Init an item sits in exactly one of the two lists, and its
 * stored slot has to agree with that.
 */
#include "playerdata/progress/task_mgr.h"

#include "playerdata/progress/live_instance.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/progress_notice.h"
#include "playerdata/progress/server_time_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "gamecore/bus/game_event.h"

#include <algorithm>
#include <cctype>

namespace playerdata {

namespace {

using UD = UserDefaults;
namespace GameEvent = gamecore::GameEvent;

struct Row {
    TaskID id;
    int target;
    int reward;  // above 0 diamonds, else coins
};

// In creation order, the first order of the spare list.
constexpr Row kTable[] = {
    {TaskID::Finish_Some_Video, 5, 20},   {TaskID::Pass_Any_Level, 8, 20},
    {TaskID::Use_Some_Diamond, 200, 20},  {TaskID::Get_Some_Zan, 100, 20},
    {TaskID::Use_Some_Tool, 5, 20},       {TaskID::Service_Any_Customer, 100, -500},
    {TaskID::Earn_Some_Coin, 2000, -500}, {TaskID::Use_Coin_To_Upgrade, 5000, -500},
    {TaskID::Get_Some_3_Star, 5, -500},   {TaskID::Make_Some_Food, 300, -500},
};

std::string Lower(std::string text) {
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// TaskItem

TaskItem::TaskItem(TaskID ID, int target, std::string sTitle, std::string sDes, int reward)
    : ProgressItem(target, std::move(sTitle), std::move(sDes), reward), id(ID) {
    UpdateTranslation();
}

void TaskItem::UpdateTranslation() { Translate("task title", "task description"); }

// The enumerator's name is part of the stored keys, so renaming one loses that task's saved state.
std::string TaskItem::GetKeyString() const { return "Task_" + std::string(engine::EnumName(id)); }
int TaskItem::GetIndex() const { return UD::GetInt(GetKeyString() + "_In_Use", -1); }
void TaskItem::SetIndex(int index) const { UD::SetInt(GetKeyString() + "_In_Use", index); }

void TaskItem::Reset() const {
    SetIndex(-1);
    SetCurCount(0);
    SetIsGotReward(false);
}

// TaskMgr

TaskMgr* TaskMgr::current() { return LiveInstance<TaskMgr>().get(); }

void TaskMgr::OnCreate() {
    // Here the newcomer wins: the older manager is destroyed before this one registers.
    if (TaskMgr* other = current(); other && other != this) world().DestroyNow(*other);
    LiveInstance<TaskMgr>() = engine::Ref<TaskMgr>(this);
}

void TaskMgr::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    if (current() == this) LiveInstance<TaskMgr>() = {};
}

TaskItem& TaskMgr::CreateItem(TaskID ID, int target, std::string sTitle, std::string sDes, int reward) {
    // items_ owns the tasks through pointers, so the raw pointers in the other two lists stay
    // valid when it grows.
    items_.push_back(std::make_unique<TaskItem>(ID, target, std::move(sTitle), std::move(sDes), reward));
    spare_.push_back(items_.back().get());
    return *items_.back();
}

void TaskMgr::Init() {
    if (isInited_) return;
    for (const Row& row : kTable) {
        // Earn_Some_Coin gives the terms "task_earn_some_coin_title" and "task_earn_some_coin".
        std::string term = Lower("task_" + std::string(engine::EnumName(row.id)));
        CreateItem(row.id, row.target, term + "_title", term, row.reward);
    }
    lastResetTime = GetLastResetTime();
    if (GameClockNow() - lastResetTime >= Reset_Interval_Time) {
        ResetState();
    } else {
        // The stored slots name the tasks of the running period.
        for (auto it = spare_.rbegin(); it != spare_.rend(); ++it)
            if ((*it)->GetIndex() != -1) inUse_.push_back(*it);
        // Runs after the loop above has copied the same tasks to inUse_. That list may differ from
        // slot order after a restart, so GetIndex is what tells a task's slot.
        std::erase_if(spare_, [](TaskItem* item) { return item->GetIndex() != -1; });
        // A first run offline starts its clock at the stored reset time and
        // would wait a whole period for its first tasks; the player always has three.
        if (inUse_.empty()) ResetState();
    }
    // The handler holds a checked reference, so it does nothing once the manager is gone.
    engine::Ref<TaskMgr> self(this);
    AddHandler(GameEvent::Swith_Language,
               [self](const gamecore::EventPayload&) { return self && self->OnSwithLanguage(); });
    isInited_ = true;
}

// Both callers make sure first that spare_ is not empty.
int TaskMgr::RandomSpare() { return world().random().Range(0, static_cast<int>(spare_.size())); }

void TaskMgr::ResetState() {
    // The old tasks go behind the spare ones, so those that have waited longer come to the front
    // for slot 0.
    spare_.insert(spare_.end(), inUse_.begin(), inUse_.end());
    inUse_.clear();
    // Must come before the draw, since Reset writes -1 over the slot.
    for (TaskItem* item : spare_) item->Reset();
    // Slot 0 takes the first spare task, so it walks through the table from period to period.
    for (int slot = 0; slot < kInUseCount && !spare_.empty(); ++slot) {
        int pick = slot == 0 ? 0 : RandomSpare();
        TaskItem* item = spare_[pick];
        item->SetIndex(slot);
        inUse_.push_back(item);
        spare_.erase(spare_.begin() + pick);
    }
    SetIsGotBigGift(false);
    // The new period starts now, not at the old period's end: after 200,000 seconds away there is
    // one reset, not two.
    SetLastsResetTime(GameClockNow());
}

void TaskMgr::Update() {
    // Before Init lastResetTime is still 0, so a running clock would look overdue and a reset
    // would be stored with no tasks built.
    if (!isInited_ || current() != this) return;
    if (GetResetLeftTime() > 0) return;
    ResetState();
    ExecHandlers(GameEvent::Task_Auto_Reset);
}

int64_t TaskMgr::GetResetLeftTime() const {
    // With 86,000 seconds passed 400 are left; zero or less means the reset is due.
    int64_t passed = std::max<int64_t>(GameClockNow() - lastResetTime, 0);
    return Reset_Interval_Time - passed;
}

void TaskMgr::UpdateProcess(TaskID ID, int addCount) {
    auto found = std::find_if(inUse_.begin(), inUse_.end(), [ID](TaskItem* item) { return item->id == ID; });
    if (found == inUse_.end()) return;
    const TaskItem& item = **found;
    int before = item.GetCurCount();
    item.SetCurCount(before + addCount);
    // Only the step that crosses the target is announced: with a target of 200, going from 190 to
    // 210 is, and adding more later is not.
    if (before >= item.targetCount || before + addCount < item.targetCount) return;
    // Sent before the tip check, so listeners learn of the finished task even when no tip can be
    // shown.
    ExecHandlers(GameEvent::Check_Task_Red_Dot);
    if (!NoticeReady()) return;
    PlayProgressSound("audio|task_done");
    ShowProgressTip(ProgressTerm("task_finish_tips_title", "task title") + item.title, 1.0f);
}

void TaskMgr::RefreshTaskItem(const TaskItem& item) {
    auto found = std::find(inUse_.begin(), inUse_.end(), &item);
    // The search compares addresses, so a copy of a task is never found.
    if (found == inUse_.end() || spare_.empty()) {
        engine::log::Error("task {} to refresh is not in use or no spare task is left", item.GetKeyString());
        return;
    }
    // The refreshed task is not yet among the spares, so the new one always differs.
    int pick = RandomSpare();
    TaskItem* fresh = spare_[pick];
    fresh->Reset();
    // The slot has to be read before the old task's Reset turns it into -1.
    fresh->SetIndex(item.GetIndex());
    item.Reset();
    spare_.erase(spare_.begin() + pick);
    // The old task must join the spares before its place is overwritten, or it would be in neither
    // list.
    spare_.push_back(*found);
    *found = fresh;
    ExecHandlers(GameEvent::Task_Refresh, fresh);
}

bool TaskMgr::ClaimReward(const TaskItem& item) {
    bool inUse = std::find(inUse_.begin(), inUse_.end(), &item) != inUse_.end();
    if (!inUse || !item.IsFinished() || item.GetIsGotReward()) return false;
    // Marked as claimed before anything is paid or announced, so a handler that claims again is
    // refused.
    item.SetIsGotReward(true);
    CreditSignedReward(item.rewardCount);
    ExecHandlers(GameEvent::Check_Task_Red_Dot);
    ExecHandlers(GameEvent::Task_Item_Get_Reward);
    // The claim also counts one toward an achievement, and still succeeds when no achievement
    // manager exists.
    if (AchievementMgr* achievements = AchievementMgr::current())
        achievements->UpdateProcess(AchievementID::Finish_Many_Task, 1);
    return true;
}

bool TaskMgr::OpenBigGift() {
    if (GetFinishedAndRewardedCount() < Big_Gift_Need_Finish_Count || GetIsGotBigGift()) return false;
    SetIsGotBigGift(true);
    UserDataMgr::Instance().UpdateUserCoin(kBigGiftCoins, false);
    UserDataMgr::Instance().UpdateUserDiamond(kBigGiftDiamonds, false);
    ExecHandlers(GameEvent::Check_Task_Red_Dot);
    return true;
}

bool TaskMgr::ExchangeTask(const TaskItem& item) {
    UserDataMgr& data = UserDataMgr::Instance();
    bool inUse = std::find(inUse_.begin(), inUse_.end(), &item) != inUse_.end();
    if (!inUse || !data.CheckUserDiamondIsEnough(kRefreshPrice)) return false;
    // Payment comes before the exchange, which needs a spare task. Ten tasks with three in use
    // leave seven; the table must stay larger than kInUseCount.
    data.UpdateUserDiamond(-kRefreshPrice, true);
    RefreshTaskItem(item);
    return true;
}

int TaskMgr::GetFinishedAndRewardedCount() const {
    return static_cast<int>(std::count_if(inUse_.begin(), inUse_.end(), [](TaskItem* item) {
        return item->IsFinished() && item->GetIsGotReward();
    }));
}

bool TaskMgr::IsExistCanGetReward() const {
    for (TaskItem* item : inUse_)
        if (item->IsFinished() && !item->GetIsGotReward()) return true;
    // An unopened big gift counts too: with two tasks claimed and the third unfinished, this is
    // still true.
    return GetFinishedAndRewardedCount() >= Big_Gift_Need_Finish_Count && !GetIsGotBigGift();
}

bool TaskMgr::GetIsGotBigGift() const { return UD::GetBool(UD::Is_Got_Task_Big_Gift); }
void TaskMgr::SetIsGotBigGift(bool isGot) { UD::SetBool(UD::Is_Got_Task_Big_Gift, isGot); }
int64_t TaskMgr::GetLastResetTime() const { return UD::GetInt64(UD::Last_Reset_In_Use_Task_Time); }

void TaskMgr::SetLastsResetTime(int64_t timeSec) {
    // The member and the stored value change together, so Init resumes the same period after a
    // restart.
    lastResetTime = timeSec;
    UD::SetInt64(UD::Last_Reset_In_Use_Task_Time, timeSec);
}

bool TaskMgr::OnSwithLanguage() {
    // Spare tasks are translated as well, because they later come into use without another lookup.
    for (TaskItem* item : spare_) item->UpdateTranslation();
    for (TaskItem* item : inUse_) item->UpdateTranslation();
    return false;
}

DEFINE_COMPONENT(TaskMgr);

}  // namespace playerdata
