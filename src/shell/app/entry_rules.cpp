/*
 * Applies the once-a-day changes to the stored counters and decides whether consent is still owed.
 * Both functions work directly on stored player data, so the order of reads and writes matters.
 */
#include "shell/app/entry_rules.h"

#include "playerdata/data/game_util.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include <algorithm>
#include <cstdlib>

namespace shell {
namespace {

constexpr int kTwoDays = 172800;
constexpr int kLastRewardDay = 7;

}  // namespace

bool UpdateDailyCounters(int64_t now, const DailyCounters& config) {
    using D = playerdata::UserDefaults;
    // Read before this open is stored below; -1 stands for no earlier open.
    int64_t lastOpen = D::GetInt64(D::Last_Open_Time, -1);
    bool newDay = playerdata::IsNewCalendarDay(lastOpen, now);
    if (newDay) {
        D::SetInt(D::Da_Zhuan_Pan_Free_Count, 1);
        D::SetInt(D::Ad_Revive_Free_Count, config.adReviveDayCount);
        if (config.dailyRewardOpen) {
            // A taken day is stored negated; two days away start the week again.
            int pending = std::abs(D::GetInt(D::Daily_Reward_Index, 0));
            // Without an earlier open the gap is huge, so the first run starts at day 1.
            bool gap = now - lastOpen >= kTwoDays;
            // A stored -3 or 3 becomes 4 the next day, and 7 stays 7.
            D::SetInt(D::Daily_Reward_Index, gap ? 1 : std::min(pending + 1, kLastRewardDay));
        }
    }
    D::SetInt64(D::Last_Open_Time, now);
    D::SetInt(D::Last_Open_App_Day, playerdata::CalendarDayOfMonth(now));
    return newDay;
}

bool NeedsPrivacyConsent() {
    const playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // A login type without a user ID does not count as logged in.
    bool loggedIn = data.GetLoginType() != playerdata::LoginType::None && !data.GetLoginUserID().empty();
    return !playerdata::UserDefaults::GetBool(playerdata::UserDefaults::Is_Gd_Privacy_Done) && !loggedIn;
}

}  // namespace shell
