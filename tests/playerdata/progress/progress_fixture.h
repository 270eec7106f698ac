#pragma once
// The progress managers on a fresh preference store, in a world whose real
// time the test moves: a run of the game that can be closed and reopened at
// any clock value.

#include "../data/player_data_fixture.h"

#include "gamecore/bus/game_event.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/progress/achievement_mgr.h"
#include "playerdata/progress/energy_mgr.h"
#include "playerdata/progress/progress_hooks.h"
#include "playerdata/progress/server_time_mgr.h"
#include "playerdata/progress/task_mgr.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/ui/ui_overlay.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

// One run: the root object with its managers, in a world of its own.
struct GameRun {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::Object& root = world->CreateObject("NorvuHall");
    playerdata::ServerTimeMgr& clock = root.Add<playerdata::ServerTimeMgr>();
    playerdata::EnergyMgr& energy = root.Add<playerdata::EnergyMgr>();
    playerdata::AchievementMgr& achievements = root.Add<playerdata::AchievementMgr>();
    playerdata::TaskMgr& tasks = root.Add<playerdata::TaskMgr>();

    // The entry process: the clock from the server (or the stored time), then energy and tasks.
    void Enter(std::optional<int64_t> serverTime) {
        if (serverTime)
            clock.InitWithServerTime(*serverTime);
        else
            clock.InitWithLocalTime();
        energy.Init();
        tasks.Init();
    }
    // Lets `seconds` of real time pass in frames of at most one second.
    void Run(double seconds, double frame = 1.0) {
        for (double left = seconds; left > 1e-9; left -= frame) world->Step(std::min(frame, left));
    }
};

class Progress : public PlayerData {
protected:
    Progress() {
        playerdata::UserDefaults::CheckUserDefaults();
        playerdata::PlayerDataHooks hooks;
        playerdata::AddProgressHooks(hooks);
        data.SetHooks(hooks);
        run = std::make_unique<GameRun>();
        ListenTo(gamecore::GameEvent::Check_Task_Red_Dot);
        ListenTo(gamecore::GameEvent::Check_Achievement_Red_Dot);
        ListenTo(gamecore::GameEvent::Task_Auto_Reset);
    }
    ~Progress() override {
        run.reset();
        data.SetHooks({});
        // A tip that an achievement asked for may still be loading into the world just gone.
        framework::ui::UIOverlay::Instance().SetSimpleTips(nullptr);
    }

    // Quits the game (the world and its managers go) and starts it again.
    void Restart() {
        run.reset();
        run = std::make_unique<GameRun>();
    }

    // How often an event was fired since the test began.
    int Fired(std::string_view event) const {
        return static_cast<int>(std::count(fired.begin(), fired.end(), event));
    }

    std::unique_ptr<GameRun> run;
    std::vector<std::string> fired;

private:
    void ListenTo(std::string_view event) {
        auto record = std::make_shared<gamecore::GameEventHandler>();
        record->eventID = std::string(event);
        record->handler = [this, name = std::string(event)](const gamecore::EventPayload&) {
            fired.push_back(name);
            return false;
        };
        gamecore::GameDriver::Instance().AddHandler(record);
    }
};

}  // namespace test
