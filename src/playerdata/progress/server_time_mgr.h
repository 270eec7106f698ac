#pragma once
// The game's one clock, in whole seconds on the Unix scale. It starts once per
// run, from the server's time or, offline, from the last clock value the game
// stored, and then follows the engine's real time since the application
// started, which keeps running while a level is paused. The device's own date
// is never read, so time spent with the game closed counts only when the
// server tells it. Calendar days are those of UTC+8.

#include "gamecore/bus/game_event_behaviour.h"

#include <cstdint>

namespace playerdata {

class ServerTimeMgr : public gamecore::GameEventBehaviour {
    COMPONENT(ServerTimeMgr, gamecore::GameEventBehaviour)

public:
    // The live clock, or null before one is created.
    static ServerTimeMgr* Instance();

    void InitWithServerTime(int64_t timeSec);
    // Continues from the stored "Last_Close_Time" (0 when absent).
    void InitWithLocalTime();

    int64_t curTime() const { return curTime_; }
    void SetCurTime(int64_t value) { curTime_ = value; }
    int64_t serverInitTime() const { return serverInitTime_; }
    void SetServerInitTime(int64_t value) { serverInitTime_ = value; }
    bool isInited() const { return isInited_; }
    // The day of the month, 1 to 31, of curTime in UTC+8.
    int curDay() const;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Start(int64_t timeSec);

    int64_t serverInitTime_ = 0;
    int64_t curTime_ = 0;
    bool isInited_ = false;
};

// The clock's current value; 0 while there is none.
int64_t GameClockNow();

}  // namespace playerdata
