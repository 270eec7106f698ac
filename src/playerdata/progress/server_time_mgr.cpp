/*
 * Keeps the game's time as a start value plus the engine's real time. One of the Init methods
 * supplies the start value through Start, after which Update recomputes the time each frame.
 * GameClockNow reads the registered instance for other code.
 */
#include "playerdata/progress/server_time_mgr.h"

#include "playerdata/progress/live_instance.h"

#include "playerdata/data/game_util.h"
#include "playerdata/data/user_defaults.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>

namespace playerdata {

ServerTimeMgr* ServerTimeMgr::Instance() { return LiveInstance<ServerTimeMgr>().get(); }

int64_t GameClockNow() {
    ServerTimeMgr* clock = ServerTimeMgr::Instance();
    return clock ? clock->curTime() : 0;
}

void ServerTimeMgr::OnCreate() {
    // The clock already registered wins, and a second one removes itself without registering.
    if (ServerTimeMgr* other = Instance(); other && other != this) {
        world().Destroy(*this);
        return;
    }
    LiveInstance<ServerTimeMgr>() = engine::Ref<ServerTimeMgr>(this);
}

void ServerTimeMgr::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    // A rejected duplicate must not clear the first clock's registration.
    if (Instance() == this) LiveInstance<ServerTimeMgr>() = {};
}

void ServerTimeMgr::InitWithServerTime(int64_t timeSec) { Start(timeSec); }

void ServerTimeMgr::InitWithLocalTime() { Start(UserDefaults::GetInt64(UserDefaults::Last_Close_Time)); }

void ServerTimeMgr::Start(int64_t timeSec) {
    serverInitTime_ = timeSec;
    curTime_ = timeSec;
    isInited_ = true;
}

// The real time counts from the application's start, not from the clock's,
// so the seconds spent waiting for the server come on top of its time.
void ServerTimeMgr::Update() {
    if (!isInited_) return;
    // A start of 1000 and a real time of 12.7 give 1012. A value from SetCurTime is overwritten
    // here.
    curTime_ = serverInitTime_ + static_cast<int64_t>(std::floor(world().clock().realTime));
}

int ServerTimeMgr::curDay() const { return CalendarDayOfMonth(curTime_); }

DEFINE_COMPONENT(ServerTimeMgr);

}  // namespace playerdata
