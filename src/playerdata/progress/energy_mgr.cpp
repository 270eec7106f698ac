/*
 * Brings energy points back with time and runs the countdown of infinite energy, both carried
 * across restarts. Init has to run first: it settles the time the game was closed, and only then
 * does Update advance the restore clock and store the points it earns. A changed count returns
 * through the Energy_Update handler, which starts the clock below five points and stops it at
 * five. Count and progress are written in one transaction, and a copy of the clock taken
 * beforehand is put back if that fails.
 */
#include "playerdata/progress/energy_mgr.h"

#include "playerdata/progress/live_instance.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"
#include "playerdata/progress/server_time_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/core/zuv_application.h"
#include "framework/ui/dialog.h"
#include "gamecore/bus/game_event.h"

#include <algorithm>
#include <any>
#include <cstdlib>

namespace playerdata {

namespace {

using UD = UserDefaults;
namespace GameEvent = gamecore::GameEvent;

// The payload must be an int: the Energy_Update handler in Init ignores a payload of another type.
void Fire(std::string_view event, int value) { gamecore::GameDriver::Instance().ExecHandlers(event, value); }

void ShowRestartDialog() {
    const Localization* terms = Localization::Active();
    std::string text = terms ? terms->Text("asset_error_tips") : std::string("asset_error_tips");
    framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Positive, std::move(text), true,
        [] { framework::ZuvApplication::Quit(0); }, nullptr, true, false, true);
}

}  // namespace

EnergyMgr* EnergyMgr::Instance() { return LiveInstance<EnergyMgr>().get(); }

// Without a live manager the answer rests on the stored points alone.
bool CanStartLevel() {
    EnergyMgr* energy = EnergyMgr::Instance();
    return UserDataMgr::Instance().GetUserEnergy() >= 1 || (energy && energy->infiniteLeftTime >= 1);
}

// The first manager stays the live one; a second destroys itself and leaves the reference alone.
void EnergyMgr::OnCreate() {
    if (EnergyMgr* other = Instance(); other && other != this) {
        world().Destroy(*this);
        return;
    }
    LiveInstance<EnergyMgr>() = engine::Ref<EnergyMgr>(this);
}

// Only the live manager clears the reference, so the end of a duplicate doesn't make the real one
// disappear.
void EnergyMgr::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    if (Instance() == this) LiveInstance<EnergyMgr>() = {};
}

void EnergyMgr::Init() {
    engine::Ref<EnergyMgr> self(this);
    AddHandler(GameEvent::Energy_Update, [self](const gamecore::EventPayload& payload) {
        if (const int* count = std::any_cast<int>(&payload); self && count) self->OnEnergyUpdate(*count);
        return false;
    });
    AddHandler(GameEvent::Asset_Error_Need_Restart, [](const gamecore::EventPayload&) {
        ShowRestartDialog();
        return false;
    });

    int64_t now = GameClockNow();
    int left = UD::GetInt(UD::Infinite_Energy_Left_Time);
    if (left > MaxInfiniteTime) {
        engine::log::Error("saved unlimited-energy time {} s is over the limit of {} s, cut to the limit",
                           left, MaxInfiniteTime);
        left = MaxInfiniteTime;
    }
    // A clock that went back counts the same as one that went forward.
    int64_t elapsed = std::llabs(now - UD::GetInt64(UD::Last_Close_Time));
    // With 600 seconds saved and 200 elapsed, 400 are left to run. With 600 elapsed none are left,
    // and ordinary restoring takes over.
    if (left - elapsed >= 1) {
        StartInfiniteEnergy(static_cast<int>(left - elapsed));
    } else {
        UD::SetInt(UD::Infinite_Energy_Left_Time, 0);
        UserDataMgr& data = UserDataMgr::Instance();
        int count = data.GetUserEnergy();
        if (count < MaxEnergyCount) {
            // With 1 point held, 5000 seconds elapsed and 400 saved, progress is 5400: three
            // points, with 600 seconds carried, so 4 are stored.
            int64_t progress = elapsed + UD::GetInt(UD::Last_Energy_Restore_Process);
            int restored = 0;
            int carried = static_cast<int>(progress % EnergyRestoreTime);
            if (progress >= EnergyRestoreTime) {
                int64_t points = std::min<int64_t>(progress / EnergyRestoreTime, MaxEnergyCount);
                restored = std::min(count + static_cast<int>(points), MaxEnergyCount);
                // Mark the closed time as counted with the points it paid: a game killed
                // before the next save would otherwise pay the same hours again on its next start.
                if (!StoreRestored(restored, carried, restoreClock(),
                                   [now] { UD::SetInt64(UD::Last_Close_Time, now); })) {
                    // Nothing was stored: the clock carries the whole time (five points'
                    // worth fills any count) and pays it on its next tick.
                    restored = count;
                    carried =
                        static_cast<int>(std::min(progress, int64_t{MaxEnergyCount} * EnergyRestoreTime));
                }
            }
            // Below one whole point, restored is still 0, which passes as not full, and the clock
            // starts with the seconds gathered. This call also sets the carried seconds over any
            // start from 0 that the Energy_Update handler made while the count was stored.
            if (restored < MaxEnergyCount) StartRestore(now, carried);
        }
    }
    saveDataTimeOld = now;
    isInited = true;
}

void EnergyMgr::StartRestore(int64_t now, int progress) {
    restoreProcess = true;
    restoreProcessTimeOld = now;
    curTimeProcess = progress;
}

// Progress is dropped, so the next point spent from a full count waits the whole 1600 seconds.
void EnergyMgr::StopRestore() {
    restoreProcess = false;
    curTimeProcess = 0;
}

// 600 seconds counted leave 1000 to wait; a carried 8000 gives 0.
int EnergyMgr::SecondsToNextPoint(int progress) {
    return std::clamp(EnergyRestoreTime - progress, 0, EnergyRestoreTime);
}

void EnergyMgr::PutBack(const RestoreClock& clock) {
    restoreProcess = clock.running;
    restoreProcessTimeOld = clock.since;
    curTimeProcess = clock.progress;
}

bool EnergyMgr::StoreRestored(int count, int progress, const RestoreClock& before,
                              const std::function<void()>& alsoWrite) {
    UserDataMgr& data = UserDataMgr::Instance();
    bool stored = UD::WriteTogether([&] {
        UD::SetInt(UD::Last_Energy_Restore_Process, progress);
        if (alsoWrite) alsoWrite();
        data.SetUserEnergy(count);
    });
    if (stored) return true;
    // The clock goes back before the event is fired, so a clock that was running is found running
    // and keeps its progress instead of starting again from 0.
    PutBack(before);
    // Those who heard of the points are told the stored count again.
    Fire(GameEvent::Energy_Update, data.GetUserEnergy());
    return false;
}

// Spending a point while the clock runs keeps the progress toward the next one.
bool EnergyMgr::OnEnergyUpdate(int count) {
    // Going from 5 to 4 starts the clock at 0; going from 4 to 3 finds it running and leaves it
    // alone.
    if (count >= MaxEnergyCount)
        StopRestore();
    else if (!restoreProcess)
        StartRestore(GameClockNow(), 0);
    return false;
}

void EnergyMgr::StartInfiniteEnergy(int time) {
    // Copied before the count is set to five, because that event stops the clock and clears its
    // progress.
    RestoreClock before = restoreClock();
    UD::SetInt(UD::Infinite_Energy_Left_Time, time);
    UserDataMgr::Instance().SetUserEnergy(MaxEnergyCount);
    // Granted with other writes (a box's contents), it counts down only once
    // they all landed: the countdown would store the seconds again each tick.
    engine::Ref<EnergyMgr> self(this);
    UD::AfterWrites(
        [self, time] {
            if (!self) return;
            self->infiniteLeftTime = time;
            // Ends an earlier countdown first; two at once would each take a second off the same
            // field.
            self->StopRoutine(self->infiniteCostRoutine);
            self->infiniteCostRoutine = self->StartRoutine(self->InfiniteCountdown());
        },
        [self, before] {
            if (!self) return;
            // The full count that stopped the clock was not stored either.
            self->PutBack(before);
            Fire(GameEvent::Energy_Update, UserDataMgr::Instance().GetUserEnergy());
        });
}

// Times below 1 are ignored. With 1800 seconds left, a reward of 2700 gives 3600, not 4500.
void EnergyMgr::GrantInfiniteEnergy(int time) {
    if (time < 1) return;
    int left = UD::GetInt(UD::Infinite_Energy_Left_Time);
    StartInfiniteEnergy(left < 1 ? std::min(time, MaxInfiniteTime) : std::min(left + time, MaxInfiniteTime));
}

// The seconds are stored along with the time they were counted at, since Init subtracts the time
// passed since Last_Close_Time from them. An older time beside newer seconds would take the same
// seconds off twice.
void EnergyMgr::WriteInfiniteState() {
    Fire(GameEvent::Energy_Infinite_Time_Update, infiniteLeftTime);
    UD::SetInt64(UD::Last_Close_Time, GameClockNow());
    UD::SetInt(UD::Infinite_Energy_Left_Time, infiniteLeftTime);
}

// Writes before it waits, so a grant of 3 seconds is announced as 3, 2, 1 and then 0. The end
// leaves the energy count as it is.
engine::Routine EnergyMgr::InfiniteCountdown() {
    while (true) {
        WriteInfiniteState();
        co_await engine::Wait(1.0);
        if (--infiniteLeftTime <= 0) {
            infiniteLeftTime = 0;
            Fire(GameEvent::Energy_Infinite_Time_Update, 0);
            UD::SetInt(UD::Infinite_Energy_Left_Time, 0);
            co_return;
        }
    }
}

void EnergyMgr::Update() {
    // Before Init, a write of Last_Close_Time here would erase the closed time that Init has yet
    // to read. A duplicate manager must not count either.
    if (!isInited || Instance() != this) return;
    int64_t now = GameClockNow();
    // Renewed every two seconds during play, so a game killed without notice still leaves a recent
    // time to count from.
    if (now - saveDataTimeOld >= 2) {
        UD::SetInt64(UD::Last_Close_Time, now);
        saveDataTimeOld = now;
    }
    if (!restoreProcess || now - restoreProcessTimeOld < 1) return;

    // Taken before the fields below move, so that a failed write can return these seconds to the
    // clock.
    RestoreClock before = restoreClock();
    // With 1500 seconds counted and 2000 passed, progress is 3500: two points, with 300 seconds
    // kept.
    int64_t progress = curTimeProcess + (now - restoreProcessTimeOld);
    restoreProcessTimeOld = now;
    curTimeProcess = static_cast<int>(progress % EnergyRestoreTime);
    Fire(GameEvent::Energy_Restore_Time_Update, curTimeProcess);
    if (progress < EnergyRestoreTime) {
        UD::SetInt(UD::Last_Energy_Restore_Process, curTimeProcess);
        return;
    }
    // A long frame (the device slept) can bring back several points at once.
    UserDataMgr& data = UserDataMgr::Instance();
    int64_t points = std::min<int64_t>(progress / EnergyRestoreTime, MaxEnergyCount);
    int count = data.GetUserEnergy() + static_cast<int>(points);
    // A write that fails leaves the clock where it was: the next tick pays the points.
    if (StoreRestored(std::min(count, MaxEnergyCount), curTimeProcess, before) && count >= MaxEnergyCount)
        StopRestore();
}

// The count is set last: its event starts a fresh clock when it is below five, and clearing the
// fields afterwards would stop that clock again.
void EnergyMgr::OnLogOut(int curEnergyCount) {
    restoreProcess = false;
    restoreProcessTimeOld = 0;
    curTimeProcess = 0;
    infiniteLeftTime = 0;
    saveDataTimeOld = 0;
    StopRoutine(infiniteCostRoutine);
    UserDataMgr::Instance().SetUserEnergy(curEnergyCount);
}

DEFINE_COMPONENT(EnergyMgr);

}  // namespace playerdata
