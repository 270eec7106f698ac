#pragma once
// What the kitchen reads of the level being played: whether the player may
// cook, which props are on, whether rush time has begun or the level ended,
// whether a tutorial step holds the clock, and the level itself for its
// station hooks. The running level fills this in as play goes on; stations
// only read it, so a kitchen also runs in a test with nothing but this record.

#include <functional>
#include <string_view>

namespace engine {
class Component;
}

namespace gameplay {
class GameLevel;
}

namespace kit {

struct RunningLevel {
    gameplay::GameLevel* level = nullptr;
    bool isCanCooking = true;
    bool isInstantMake = false;  // the instant-cook prop
    bool isBuHuiKaoHu = false;   // the no-burn prop
    bool isAutoSend = false;     // the auto-serve prop
    bool isRushTimeStarted = false;
    bool isGameEnded = false;
    bool isGuidePlaying = false;
    bool isDoubleCoin = false;           // the double-coin prop
    bool isPauseCustomerEntry = false;   // no customer entries left until a revive
    bool isCustomerTimerPaused = false;  // a tutorial step holds the customers' patience
    int coins = 0;                       // paid by the customers so far
    // Counts a dish made for daily tasks and achievements ("Make_Many_JianBing").
    std::function<void(std::string_view counter)> countMade;

    // The one record of the process; Reset puts every flag back for a new level.
    static RunningLevel& Current();
    static void Reset();

    // Calls a station hook of the level ("OnYuMiDone") with the station, when a level runs.
    void StationHook(std::string_view hook, engine::Component& station) const;
    void AddCoin(int amount) { coins += amount; }
    void Count(std::string_view counter) const {
        if (countMade) countMade(counter);
    }
};

}  // namespace kit
