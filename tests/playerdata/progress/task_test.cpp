/*
 * Checks the daily tasks: three slots filled from a table of ten, kept for a day of clock time and
 * then drawn again. Enter starts the clock before the tasks, because TaskMgr decides from the
 * current time and the stored reset time whether the period goes on. Tests that need particular
 * tasks therefore write the UserDefaults keys before Enter. Progress, claims, the big gift and
 * exchanges then act on the items in the slots, and the results show in `data`, the recorded
 * events and the achievements.
 */
#include "progress_fixture.h"

#include "support/expect_errors.h"

#include <set>

namespace {

using playerdata::TaskID;
using playerdata::TaskItem;
using playerdata::TaskMgr;
using playerdata::UserDefaults;
using Progress = test::Progress;

constexpr int64_t kTaskNow = 1794614400;

// Gives the ids in slot order, so two draws can be compared whatever order the manager lists them
// in. It sorts a copy of the list.
std::vector<TaskID> InUse(const TaskMgr& tasks) {
    std::vector<TaskItem*> list = tasks.inUseTasksList();
    std::sort(list.begin(), list.end(),
              [](TaskItem* a, TaskItem* b) { return a->GetIndex() < b->GetIndex(); });
    std::vector<TaskID> ids;
    ids.reserve(list.size());
    for (TaskItem* item : list) ids.push_back(item->id);
    return ids;
}

// Returns the manager's own item, so changes through it are real. The reference follows the item,
// not the slot: after an exchange it names a spare. Fetch it again after Restart, which destroys
// the manager. An empty slot throws, which fails the test.
TaskItem& Slot(const TaskMgr& tasks, int slot) {
    for (TaskItem* item : tasks.inUseTasksList())
        if (item->GetIndex() == slot) return *item;
    throw std::runtime_error("no task in slot " + std::to_string(slot));
}

void ExpectThreeDifferent(const TaskMgr& tasks) {
    std::vector<TaskID> ids = InUse(tasks);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set<TaskID>(ids.begin(), ids.end()).size(), 3u);
    // Slot throws on a gap, so this loop proves that slots 0, 1 and 2 are all filled.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Slot(tasks, slot).GetIndex(), slot);
    // Three in use and seven spare: a draw neither loses nor duplicates a table entry.
    EXPECT_EQ(tasks.inUseTasksList().size() + tasks.notUseTasksList().size(), 10u);
}

TEST_F(Progress, FirstRunDrawsTheVideoTaskAndTwoOthers) {
    run->Enter(kTaskNow);
    ExpectThreeDifferent(run->tasks);
    EXPECT_EQ(Slot(run->tasks, 0).id, TaskID::Finish_Some_Video);
    EXPECT_EQ(run->tasks.GetResetLeftTime(), 86400);
}

TEST_F(Progress, FirstRunOfflineStillHasThreeTasks) {
    // By elapsed time alone no period would have ended, yet the tasks must still be drawn.
    run->Enter(std::nullopt);  // the clock stands at 0, as does the stored reset time
    ExpectThreeDifferent(run->tasks);
}

TEST_F(Progress, APeriodSurvivesARestartWithItsCountsAndClaims) {
    run->Enter(kTaskNow);
    TaskItem& first = Slot(run->tasks, 0);
    // Five is exactly the target of the video task, which a first run puts in slot 0.
    first.SetCurCount(5);
    ASSERT_TRUE(run->tasks.ClaimReward(first));
    run->tasks.UpdateProcess(Slot(run->tasks, 1).id, 1);
    std::vector<TaskID> before = InUse(run->tasks);

    Restart();
    // The last second of the period: 86400 - 86399 = 1 left.
    run->Enter(kTaskNow + 86399);
    EXPECT_EQ(InUse(run->tasks), before);
    EXPECT_TRUE(Slot(run->tasks, 0).GetIsGotReward());
    EXPECT_EQ(Slot(run->tasks, 1).GetCurCount(), 1);
    EXPECT_EQ(run->tasks.GetResetLeftTime(), 1);
}

TEST_F(Progress, APeriodEndsAfterADayOfClockWhetherOpenOrClosed) {
    run->Enter(kTaskNow);
    Slot(run->tasks, 1).SetCurCount(3);
    run->Run(86399);
    EXPECT_EQ(Fired("Task_Auto_Reset"), 0);
    // Two more seconds take the clock to 86401, past the end of the period, and the reset fires
    // once, not on each later frame.
    run->Run(2);
    EXPECT_EQ(Fired("Task_Auto_Reset"), 1);
    ExpectThreeDifferent(run->tasks);
    for (TaskItem* item : run->tasks.inUseTasksList()) EXPECT_EQ(item->GetCurCount(), 0);
    // The task that left slot 0 went to the end of the spares: slot 0 walks the table.
    EXPECT_EQ(run->tasks.notUseTasksList().back()->GetIndex(), -1);
    EXPECT_NE(Slot(run->tasks, 0).id, TaskID::Finish_Some_Video);

    Restart();
    // The second period ended about ten seconds before this start. The new one is counted from
    // now, so a full 86400 is left rather than 86390.
    run->Enter(kTaskNow + int64_t{2} * 86400 + 10);  // closed past the next period
    EXPECT_EQ(run->tasks.GetResetLeftTime(), 86400);
}

TEST_F(Progress, AClockBeforeTheLastResetWaitsAWholePeriod) {
    UserDefaults::SetInt64(UserDefaults::Last_Reset_In_Use_Task_Time, kTaskNow);
    // The In_Use key of a task holds its slot number.
    for (auto [name, slot] : {std::pair{"Pass_Any_Level", 0}, {"Get_Some_Zan", 1}, {"Make_Some_Food", 2}})
        UserDefaults::SetInt(std::string("Task_") + name + "_In_Use", slot);
    run->Enter(kTaskNow - 5000);
    EXPECT_EQ(InUse(run->tasks),
              (std::vector{TaskID::Pass_Any_Level, TaskID::Get_Some_Zan, TaskID::Make_Some_Food}));
    // The stored reset lies 5000 seconds ahead of the clock; plain subtraction would leave 91400
    // seconds to wait.
    EXPECT_EQ(run->tasks.GetResetLeftTime(), 86400);
}

TEST_F(Progress, ProgressFinishesATaskOnceAndIgnoresSpareTasks) {
    run->Enter(kTaskNow);
    TaskItem& video = Slot(run->tasks, 0);
    run->tasks.UpdateProcess(video.id, 4);
    EXPECT_EQ(Fired("Check_Task_Red_Dot"), 0);
    // The count goes 4, 7, 8 against a target of 5: only the step to 7 crosses it, and the surplus
    // is kept.
    run->tasks.UpdateProcess(video.id, 3);
    run->tasks.UpdateProcess(video.id, 1);
    EXPECT_EQ(Fired("Check_Task_Red_Dot"), 1);
    EXPECT_EQ(video.GetCurCount(), 8);
    EXPECT_TRUE(run->tasks.IsExistCanGetReward());

    TaskItem* spare = run->tasks.notUseTasksList().front();
    run->tasks.UpdateProcess(spare->id, 1000);
    EXPECT_EQ(spare->GetCurCount(), 0);
}

TEST_F(Progress, EachRewardAndTheBigGiftPayOnce) {
    run->Enter(kTaskNow);
    data.SetUserDiamond(0);
    data.SetUserCoin(0);
    TaskItem& a = Slot(run->tasks, 0);
    TaskItem& b = Slot(run->tasks, 1);
    EXPECT_FALSE(run->tasks.ClaimReward(a));  // not finished
    // The gift is refused while no task is finished.
    EXPECT_FALSE(run->tasks.OpenBigGift());
    a.SetCurCount(a.targetCount);
    b.SetCurCount(b.targetCount);
    for (int tap = 0; tap < 3; ++tap) {
        run->tasks.ClaimReward(a);
        run->tasks.ClaimReward(b);
    }
    int rewards = 0;
    // The task in slot 1 is not fixed, so the sum is taken from the items. A reward that is not
    // positive is not paid in diamonds and adds 0.
    for (TaskItem* item : {&a, &b}) rewards += item->rewardCount > 0 ? item->rewardCount : 0;
    EXPECT_EQ(data.GetUserDiamond(), rewards);
    // Six taps on two tasks count as two finished tasks.
    EXPECT_EQ(run->achievements.GetProcess(playerdata::AchievementID::Finish_Many_Task), 2);
    EXPECT_TRUE(run->tasks.IsExistCanGetReward());  // the gift

    EXPECT_TRUE(run->tasks.OpenBigGift());
    EXPECT_FALSE(run->tasks.OpenBigGift());
    EXPECT_EQ(data.GetUserDiamond(), rewards + 10);
    // The third task was never finished, so after the gift nothing is left to claim.
    EXPECT_FALSE(run->tasks.IsExistCanGetReward());
}

TEST_F(Progress, AnExchangeCostsFiveDiamondsAndNeverOverdraws) {
    run->Enter(kTaskNow);
    data.SetUserDiamond(12);
    TaskItem& old = Slot(run->tasks, 2);
    old.SetCurCount(3);
    ASSERT_TRUE(run->tasks.ExchangeTask(old));
    EXPECT_EQ(old.GetIndex(), -1);
    EXPECT_EQ(old.GetCurCount(), 0);  // its progress is lost
    EXPECT_NE(&Slot(run->tasks, 2), &old);
    EXPECT_EQ(Slot(run->tasks, 2).GetCurCount(), 0);
    // The slot is looked up on each tap because its occupant changes. The diamonds go 12, 7 with
    // the exchange above, then 2, and the last three taps are refused.
    for (int tap = 0; tap < 4; ++tap) run->tasks.ExchangeTask(Slot(run->tasks, 2));
    EXPECT_EQ(data.GetUserDiamond(), 2);
    ExpectThreeDifferent(run->tasks);
}

TEST_F(Progress, ExchangingTheDiamondTaskCountsTheDiamondsFirst) {
    // A reset time equal to the clock keeps the period running, so Enter leaves the three tasks
    // written here in place.
    UserDefaults::SetInt64(UserDefaults::Last_Reset_In_Use_Task_Time, kTaskNow);
    for (auto [name, slot] : {std::pair{"Use_Some_Diamond", 0}, {"Get_Some_Zan", 1}, {"Make_Some_Food", 2}})
        UserDefaults::SetInt(std::string("Task_") + name + "_In_Use", slot);
    UserDefaults::SetInt("Task_Use_Some_Diamond_Cur_Count", 198);
    run->Enter(kTaskNow);
    data.SetUserDiamond(5);
    // The price must be counted while the task is still in its slot, since spare tasks ignore
    // progress: 198 + 5 = 203 passes the target. Only then is the task swapped out and its stored
    // count cleared.
    EXPECT_TRUE(run->tasks.ExchangeTask(Slot(run->tasks, 0)));
    EXPECT_EQ(Fired("Check_Task_Red_Dot"), 1);  // it finished on the way out
    EXPECT_NE(Slot(run->tasks, 0).id, TaskID::Use_Some_Diamond);
    EXPECT_EQ(UserDefaults::GetInt("Task_Use_Some_Diamond_Cur_Count"), 0);
}

TEST_F(Progress, ATaskNotInUseCannotBeExchanged) {
    run->Enter(kTaskNow);
    data.SetUserDiamond(50);
    test::ExpectErrors errors;
    run->tasks.RefreshTaskItem(*run->tasks.notUseTasksList().front());
    EXPECT_EQ(errors.messages.size(), 1u);
    // The refusal comes before any payment, so the 50 diamonds stay.
    EXPECT_FALSE(run->tasks.ExchangeTask(*run->tasks.notUseTasksList().front()));
    EXPECT_EQ(data.GetUserDiamond(), 50);
}

}  // namespace
