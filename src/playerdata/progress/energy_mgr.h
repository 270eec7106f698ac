#pragma once
// Energy: a level costs one point, the player holds at most five, and one
// point comes back every 1600 seconds of the game clock while fewer are held,
// the time the game was closed included. It also runs infinite energy, up to
// an hour in which levels cost nothing; its seconds count down on scaled time
// (so a paused level keeps them) and survive a restart.
//
// The count itself is kept by UserDataMgr, whose every write fires
// "Energy_Update"; this manager follows that event and never needs telling.

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/routine.h"

#include <cstdint>
#include <functional>

namespace playerdata {

class EnergyMgr : public gamecore::GameEventBehaviour {
    COMPONENT(EnergyMgr, gamecore::GameEventBehaviour)

public:
    static constexpr int MaxEnergyCount = 5;
    static constexpr int EnergyRestoreTime = 1600;
    static constexpr int MaxInfiniteTime = 3600;

    static EnergyMgr* Instance();

    // Catches up on the time since the game last ran; once per run, after the clock started.
    void Init();
    // Starts or restarts infinite energy with `time` seconds left. Inside a
    // transaction it runs once that landed; one that fails leaves none.
    void StartInfiniteEnergy(int time);
    // Adds a reward of `time` seconds to what is left, up to the hour, and
    // stores it at once: a reward is the player's as soon as it is granted,
    // whatever happens to the animation that shows it.
    void GrantInfiniteEnergy(int time);
    // Forgets all progress and infinite energy, then sets the count.
    void OnLogOut(int curEnergyCount);

    // The clock toward the next point. A transaction that writes the count
    // moves it; one that fails puts it back, so no time counted is lost.
    struct RestoreClock {
        bool running = false;
        int64_t since = 0;
        int progress = 0;
    };
    RestoreClock restoreClock() const { return {restoreProcess, restoreProcessTimeOld, curTimeProcess}; }
    // The wait for the next point with `progress` seconds counted toward it.
    // The clock may carry more than a point (a start whose catch-up failed to
    // store) until its next tick pays them: then no time is left, never less.
    static int SecondsToNextPoint(int progress);
    void PutBack(const RestoreClock& clock);

    bool restoreProcess = false;
    int64_t restoreProcessTimeOld = 0;  // clock seconds counted so far
    int curTimeProcess = 0;             // seconds toward the next point
    int infiniteLeftTime = 0;
    int64_t saveDataTimeOld = 0;
    bool isInited = false;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine InfiniteCountdown();
    void WriteInfiniteState();
    bool OnEnergyUpdate(int count);
    void StartRestore(int64_t now, int progress);
    void StopRestore();
    // Stores the count the points brought with the progress left toward the
    // next one; false, with nothing stored and the clock as `before`, when a
    // write failed.
    bool StoreRestored(int count, int progress, const RestoreClock& before,
                       const std::function<void()>& alsoWrite = {});

    engine::RoutineHandle infiniteCostRoutine;
};

// Whether a level may start now: a point to spend, or infinite energy running.
bool CanStartLevel();

}  // namespace playerdata
