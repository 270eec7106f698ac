/*
 * Checks when an opening of the game counts as a new day and which stored counters that changes.
 * Open hands UpdateDailyCounters a chosen time and passes on its answer, true for a new day, and
 * the results are read back from the preference store. An open leaves its time there for the next
 * one to compare with, so the order of opens matters.
 */
#include "shell/app/entry_rules.h"

#include "playerdata/data/player_data_fixture.h"
#include "playerdata/data/user_defaults.h"

namespace {

using D = playerdata::UserDefaults;

// 2026-03-10 12:00 in UTC+8.
constexpr int kMarch10 = 1773115200;
constexpr int kDay = 86400;

class EntryRulesTest : public test::PlayerData {
protected:
    bool Open(int now, bool dailyReward = true) {
        return shell::UpdateDailyCounters(now, {.dailyRewardOpen = dailyReward, .adReviveDayCount = 3});
    }
};

TEST_F(EntryRulesTest, TheFirstOpenIsANewDayAndASecondOnTheSameDayOnlyRewritesTheTime) {
    EXPECT_TRUE(Open(kMarch10));
    EXPECT_EQ(D::GetInt(D::Daily_Reward_Index), 1);
    EXPECT_EQ(D::GetInt(D::Da_Zhuan_Pan_Free_Count), 1);
    EXPECT_EQ(D::GetInt(D::Ad_Revive_Free_Count), 3);
    EXPECT_EQ(D::GetInt(D::Last_Open_App_Day), 10);

    D::SetInt(D::Da_Zhuan_Pan_Free_Count, 0);
    EXPECT_FALSE(Open(kMarch10 + 3600));
    EXPECT_EQ(D::GetInt(D::Da_Zhuan_Pan_Free_Count), 0);
    EXPECT_EQ(D::GetInt(D::Last_Open_Time), kMarch10 + 3600);
}

TEST_F(EntryRulesTest, AReturnOnTheSameDayOfTheNextMonthIsANewDay) {
    Open(kMarch10);
    // 2026-04-10 is 31 days later.
    EXPECT_TRUE(Open(kMarch10 + 31 * kDay));
    // The day of the month is 10 both times, so this value alone can't tell the two opens apart.
    EXPECT_EQ(D::GetInt(D::Last_Open_App_Day), 10);
}

TEST_F(EntryRulesTest, TheDailyRewardCountsUpStaysAtSevenAndRestartsAfterTwoDays) {
    struct Case {
        int stored, gapSeconds, expected;
    };
    // The sign is dropped before counting: -3 a day later gives 3 + 1 = 4, and -7 stays at 7.
    // After a gap of two or three days the count is 1 again.
    const Case cases[] = {{-3, kDay, 4}, {7, kDay, 7}, {-7, kDay, 7}, {5, 2 * kDay, 1}, {-2, 3 * kDay, 1}};
    for (const Case& c : cases) {
        // Open has moved this time on, so each case sets it back; otherwise the second case's gap
        // would be zero.
        D::SetInt(D::Last_Open_Time, kMarch10);
        D::SetInt(D::Daily_Reward_Index, c.stored);
        Open(kMarch10 + c.gapSeconds);
        EXPECT_EQ(D::GetInt(D::Daily_Reward_Index), c.expected) << c.stored << " after " << c.gapSeconds;
    }
    // Off on the server: the index is left alone.
    D::SetInt(D::Last_Open_Time, kMarch10);
    D::SetInt(D::Daily_Reward_Index, -3);
    Open(kMarch10 + kDay, false);
    EXPECT_EQ(D::GetInt(D::Daily_Reward_Index), -3);
}

// The day turns at midnight in UTC+8 (16:00 UTC), not at midnight UTC.
TEST_F(EntryRulesTest, TheDayTurnsAtMidnightInUtcPlusEight) {
    constexpr int kHour = 3600;
    Open(kMarch10);
    struct Case {
        const char* when;
        int at;
        bool newDay;
    } cases[] = {
        {"23:30 on the 10th", kMarch10 + 11 * kHour + 1800, false},
        {"00:30 on the 11th", kMarch10 + 12 * kHour + 1800, true},
        {"08:30 on the 11th, past midnight UTC", kMarch10 + 20 * kHour + 1800, false},
    };
    // Each open is measured against the one before: 08:30 follows 00:30 on the same local day,
    // though the UTC date has changed between them.
    for (const Case& c : cases) EXPECT_EQ(Open(c.at), c.newDay) << c.when;
}

TEST_F(EntryRulesTest, AClockThatWentBackIsNoNewDay) {
    Open(kMarch10);
    EXPECT_FALSE(Open(kMarch10 - kDay));
}

}  // namespace
