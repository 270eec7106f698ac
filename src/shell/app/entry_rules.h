#pragma once
// The rules of the entry process that read and write the player's data alone:
// the counters that restart on each new calendar day of the game's time zone,
// and whether the player still owes the privacy consent.

#include <cstdint>

namespace shell {

struct DailyCounters {
    bool dailyRewardOpen = false;
    int adReviveDayCount = 0;
};

// Runs at every entry with the game clock's `now` (seconds). On a new day
// (the clock moved on since the last open and the whole date differs) it
// gives the day's free spin and video revives and moves the pending daily
// reward on; either way it stores this open. True on a new day.
bool UpdateDailyCounters(int64_t now, const DailyCounters& config);

// True until the player accepted the privacy terms or logged in.
bool NeedsPrivacyConsent();

}  // namespace shell
